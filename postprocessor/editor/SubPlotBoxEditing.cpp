#include "postprocessor/editor/SubPlotBoxEditing.h"

#include "platform/forms/ScopedFlag.h"
#include "postprocessor/dialogs/PlacementDialog.h"
#include "postprocessor/dialogs/ScaleDialog.h"
#include "postprocessor/dialogs/SubPlotTitle.h"
#include "postprocessor/editor/PlotElementForms.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/SaveWindowPlacement.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"

namespace vesk {

namespace {

// The window's scale as the boxes edit it: plain numbers, the date box left as it is, and
// Change all windows as the dialog's last use left it.
void EditBoxScale(dialogs::ScaleMember member, int w, PlotElementForms& forms) {
  member.dateLabels = dialogs::DateLabelChoice::Hidden;
  member.datesTyped = false;
  member.datesFollowUseDefault = false;
  dialogs::EditScale(forms.ScaleDialog(), member, w, [&forms](int k) { forms.RedrawPlotWindow(k); });
  plotCommand.redrawSameFrame = 0;
}

}  // namespace

void EditSubPlotBox(int w, int box, PlotElementForms& forms) {
  programFlags.currentWindow = static_cast<int16_t>(w);
  const WindowHitBoxes& b = DrawCacheOf(w).hitBoxes;
  const double x = pointer.mouseX, y = pointer.mouseY;
  const int subPlot = box + 1;
  if (InHitBox(b.plotTitleBox, x, y)) {
    // The titles are kept for the first 15 boxes; the title of a sixteenth has nothing to edit.
    if (subPlot > kProfileSubPlots) return;
    return dialogs::EditSubPlotTitle(forms.TitlesDialog(), w, subPlot, [&forms, w] { forms.RedrawPlotWindow(w); });
  }
  if (InHitBox(b.xAxisBox, x, y)) return EditBoxScale(dialogs::MainXScale({}), w, forms);
  if (InHitBox(b.yAxisBox, x, y)) return EditBoxScale(dialogs::MainYScale(), w, forms);
  {
    const forms::ScopedFlag muted(programFlags.ignoreEvents);
    dialogs::ShowPlacementDialog(forms.LocateDialog());
  }
  plotCommand.redrawSameFrame = 1;
  StoreWindowPlacement(w);
  forms.RedrawPlotWindow(w);
  plotCommand.redrawSameFrame = 0;
}

}  // namespace vesk
