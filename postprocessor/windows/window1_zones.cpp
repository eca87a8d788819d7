// Marking the cells inside a window's zone criteria: switched on with the criteria dialog, off
// again with the chosen constituents forgotten.
#include "postprocessor/dialogs/CriteriaDialog.h"
#include "postprocessor/dialogs/frmcriteria.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/DrawingGuard.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {

// The procedure both entries share once the entry's mark is flipped and the window is current.
// Cancel in the dialog undoes switching the marking on.
void MarkZones(window1& window, int w, bool on) {
  PlotWindowSettings& s = portfolio.window[w];
  s.cellMarkingFlag = 0;
  if (!on) {
    // The bounds and the legend stay for the next time.
    s.criteriaConstituent1 = s.criteriaConstituent2 = s.criteriaConstituent3 = 0;
    return;
  }
  s.cellMarkingFlag = 1;
  dialogs::frmcriteria& dialog = PlotWindowForms().CriteriaDialog();
  FillCriteriaLists(dialog, DrawCacheOf(w).mainItem);
  FillCriteriaControls(dialog, w, false);
  programFlags.ignoreEvents = 1;
  // The zone limits serve the portfolio editor's zone plots only.
  dialog.ShowZoneLimits(false);
  programFlags.ignoreEvents = 0;
  if (dialog.ShowModal() == CriteriaClose::Cancel) {
    window.cmdselect.SetChecked(false);
    s.cellMarkingFlag = 0;
  }
}

}  // namespace

void window1::cmdselect_Click() {
  if (startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  cmdselect.SetChecked(!cmdselect.Checked());
  MakeCurrent();
  MarkZones(*this, m_number, cmdselect.Checked());
  DrawOnScreen();
}

void window1::cmdmark_Click() {
  if (AnyWindowBusy()) return;
  if (startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  cmdmark.SetChecked(!cmdmark.Checked());
  MakeCurrent();
  const int main = DrawCache().mainItem;
  if (main < 1 || main > kMaxItems || portfolio.item[static_cast<size_t>(main)].itemModelType != kPlotFileRun) return;
  MarkZones(*this, m_number, cmdmark.Checked());
  DrawOnScreen();
}

}  // namespace vesk
