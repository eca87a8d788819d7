/*
 * Edits the title of one profile sub-plot in the titles dialog. The stored title and its default
 * flag go into the plot title row, the modal form runs, and what its controls then hold is written
 * to one sub-plot or to all before the redraw. The axis title rows are hidden only for this edit,
 * as the form is also used for whole windows.
 */
#include "postprocessor/dialogs/SubPlotTitle.h"

#include "platform/forms/ScopedFlag.h"
#include "postprocessor/dialogs/frmtitles.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {

namespace {

// The X and Y title rows, hidden while one sub-plot's title is edited.
void ShowAxisTitleRows(frmtitles& d, bool visible) {
  for (forms::Control* c : std::initializer_list<forms::Control*>{&d.Label2, &d.Label3, &d.chkxtitle, &d.chkytitle,
                                                                   &d.txtxtitle, &d.txtytitle}) {
    c->SetVisible(visible);
  }
}

}  // namespace

void StoreSubPlotTitle(PlotWindowSettings& s, int subPlot, bool changeAll, bool useDefault, const std::string& text) {
  for (int k = 1; k <= kProfileSubPlots; ++k) {
    if (!changeAll && k != subPlot) continue;
    s.defaultProfileTitle[k] = useDefault ? 1 : 0;
    if (!useDefault) s.profileTitle[k] = text;
  }
}

void EditSubPlotTitle(frmtitles& dialog, int w, int subPlot, const std::function<void()>& redraw) {
  PlotWindowSettings& s = portfolio.window[w];
  {
    const forms::ScopedFlag muted(programFlags.ignoreEvents);
    const bool useDefault = s.defaultProfileTitle[subPlot] == 1;
    // The text is loaded even when its box stays hidden, so clearing the default box can offer the
    // stored title instead of a blank.
    dialog.txtplottitle.SetText(s.profileTitle[subPlot]);
    dialog.chkall.SetVisible(true);
    dialog.chkall.SetValue(0);
    dialog.txtplottitle.SetVisible(!useDefault);
    dialog.chkplttitle.SetValue(useDefault ? 1 : 0);
    ShowAxisTitleRows(dialog, false);
  }
  dialog.ShowModal();
  StoreSubPlotTitle(s, subPlot, dialog.chkall.Value() == 1, dialog.chkplttitle.Value() == 1, dialog.txtplottitle.Text());
  ShowAxisTitleRows(dialog, true);
  dialog.chkall.SetVisible(false);
  redraw();
}

}  // namespace vesk::dialogs
