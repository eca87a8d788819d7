/*
 * Opens the zone criteria dialog for the window option that is on or, with none on, for the window
 * the edited item already has.
 */
#include "postprocessor/editor/ZoneCriteriaCommand.h"

#include "postprocessor/dialogs/CriteriaDialog.h"
#include "postprocessor/editor/PortfolioWindow.h"
#include "postprocessor/state.h"

namespace vesk {

void ZoneCriteriaClick(PortfolioWindow& f) {
  PortfolioItem& item = portfolio.item[kEditSlot];
  if (f.SelectedWindow() != 0) item.itemWindow = static_cast<int16_t>(f.SelectedWindow());
  const int w = item.itemWindow;
  programFlags.currentWindow = static_cast<int16_t>(w);
  portfolio.portfolioChanged = 1;
  // The list counts from 0 and branches from 1, so index 2 means branch 3.
  ShowZoneCriteriaDialog(f.CriteriaDialog(), w, f.combranch().ListIndex() + 1);
}

}  // namespace vesk
