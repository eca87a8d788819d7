/*
 * Sends a click on a colour legend to the dialog for the window's colour type, and can spread an
 * edited band table to similar windows. The changes go straight into the portfolio's window
 * settings, and each changed window is then redrawn from them.
 */
#include "postprocessor/editor/ColorLegendEditing.h"

#include "postprocessor/dialogs/ColorLegendScale.h"
#include "postprocessor/dialogs/ColorScaleDialog.h"
#include "postprocessor/editor/PlotElementForms.h"
#include "postprocessor/state.h"

namespace vesk {

bool EditColorLegend(int w, PlotElementForms& forms) {
  const auto redraw = [&forms](int k) { forms.RedrawPlotWindow(k); };
  switch (portfolio.window[w].colorType) {
    case 0:
      dialogs::EditScale(forms.ScaleDialog(), dialogs::ColorLegendScale(), w, redraw);
      return true;
    case 1:
      EditColorBands(forms.BandDialog(), w, redraw);
      return true;
    default:
      return false;
  }
}

void EditColorBands(dialogs::frmcscale& form, int w, const std::function<void(int k)>& redraw) {
  dialogs::ShowBandDialog(form, w);
  if (dialogs::ChangeAllWindowsChecked(form)) {
    const PlotWindowSettings& from = portfolio.window[w];
    for (int k = 1; k <= kPlotWindows; ++k) {
      PlotWindowSettings& to = portfolio.window[k];
      // Windows that are not banded are left alone, so the copy never switches a window's colour
      // type.
      if (k == w || to.windowType != from.windowType || to.colorType != 1) continue;
      to.useDefaultBands = from.useDefaultBands;
      to.bandActive = from.bandActive;
      to.bandValue = from.bandValue;
      to.bandColor = from.bandColor;
      redraw(k);
    }
  }
  // Drawn last so that w, not one of the copied windows, is current at the end.
  redraw(w);
}

}  // namespace vesk
