#include "postprocessor/editor/ColorLegendEditing.h"

#include "postprocessor/dialogs/ColorLegendScale.h"
#include "postprocessor/dialogs/ColorScaleDialog.h"
#include "postprocessor/editor/PlotElementForms.h"
#include "postprocessor/state.h"

namespace vesk {

void EditColorLegend(int w, PlotElementForms& forms) {
  const auto redraw = [&forms](int k) { forms.RedrawPlotWindow(k); };
  if (portfolio.window[w].colorType == 1) return EditColorBands(forms.BandDialog(), w, redraw);
  dialogs::EditScale(forms.ScaleDialog(), dialogs::ColorLegendScale(), w, redraw);
}

void EditColorBands(dialogs::frmcscale& form, int w, const std::function<void(int k)>& redraw) {
  dialogs::ShowBandDialog(form, w);
  if (dialogs::ChangeAllWindowsChecked(form)) {
    const PlotWindowSettings& from = portfolio.window[w];
    for (int k = 1; k <= kPlotWindows; ++k) {
      PlotWindowSettings& to = portfolio.window[k];
      if (k == w || to.windowType != from.windowType || to.colorType != 1) continue;
      to.useDefaultBands = from.useDefaultBands;
      to.bandActive = from.bandActive;
      to.bandValue = from.bandValue;
      to.bandColor = from.bandColor;
      redraw(k);
    }
  }
  redraw(w);
}

}  // namespace vesk
