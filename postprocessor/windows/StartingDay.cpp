/*
 * Runs the time dialog for a window's main item and spreads the chosen day from there. The choice
 * is read back from itemPlotOptions[1] once the dialog setup returns true; a false result leaves
 * the portfolio unmarked and nothing redrawn.
 */
#include "postprocessor/windows/StartingDay.h"

#include "postprocessor/dialogs/TimeDialogSetup.h"
#include "postprocessor/dialogs/frmtime.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/SaveWindowPlacement.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

void SetStartingDay(int w) {
  if (startup.animationRunning == 1 || !IsPlotWindow(w)) return;
  const int item = DrawCacheOf(w).mainItem;
  if (item < 1 || item > portfolio.itemCount) return;
  dialogs::frmtime& form = PlotWindowForms().TimeDialog();
  programFlags.ignoreEvents = 1;
  const bool chosenInDialog = SetupTimeDialogStart(form, item);
  // Cleared before the result is tested, so that the early return does not leave events muted.
  programFlags.ignoreEvents = 0;
  if (!chosenInDialog) return;
  const double chosen = portfolio.item[static_cast<size_t>(item)].itemPlotOptions[1].Number();
  if (form.chktime.Value() == 1) {
    for (int j = 1; j <= portfolio.itemCount; ++j) {
      PortfolioItem& other = portfolio.item[static_cast<size_t>(j)];
      if (other.itemPlotType != kAnimation || j == item) continue;
      // The day is looked up per item, since runs differ: for day 30, a run with output on days 25
      // and 32 gets 32.
      other.itemPlotOptions[1] = NearestOutputDay(chosen, j).outDay;
      if (IsPlotWindow(other.itemWindow)) PlotWindowForms().PlotWindow(other.itemWindow).DrawOnScreen();
    }
  }
  portfolio.portfolioChanged = 1;
  portfolio.item[static_cast<size_t>(item)].itemPlotOptions[1] = chosen;
  SaveWindowPlacement();
  PlotWindowForms().PlotWindow(w).DrawOnScreen();
}

}  // namespace vesk
