#include "postprocessor/editor/ColorLegendEditing.h"

#include <cmath>

#include "platform/base/Numbers.h"
#include "postprocessor/dialogs/ColorScaleDialog.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {

constexpr int kMaxLegendSteps = 50;
constexpr int16_t kLastCommandRunLegend = 17;

void Redraw(int w) { PlotWindowForms().PlotWindow(w).DrawOnScreen(); }

}  // namespace

bool ColorLegendEditable(int w) {
  const int32_t m = driverState.windowMainItem[w];
  if (m < 1 || m > kEditSlot) return false;
  const PortfolioItem& item = portfolio.item[m];
  return item.itemModelType == kPlotFileRun ||
         (item.itemModelType == kCommandFileRun && item.itemConstituent <= kLastCommandRunLegend);
}

ColorLegendEntry ReadColorLegendEntry(const std::string& top, const std::string& bottom, const std::string& step) {
  ColorLegendEntry e;
  if (!base::IsNumberText(top) || !base::IsNumberText(bottom) || !base::IsNumberText(step)) {
    e.problem = "One of the scale parameters contains an invalid character.";
    return e;
  }
  e.top = base::ReadNumber(top);
  e.bottom = base::ReadNumber(bottom);
  e.step = base::ReadNumber(step);
  if (e.step == 0) {
    e.problem = "Scale step cannot be 0";
  } else if (e.top > e.bottom && e.step > 0) {
    e.problem = "When top number is greater than bottom number step must be < 0.";
  } else if (e.top < e.bottom && e.step < 0) {
    e.problem = "When top number is less than bottom number step must be > 0.";
  } else if (e.top == e.bottom) {
    e.problem = "Top number cannot be equal to bottom number.";
  } else if (std::fabs(e.bottom - e.top) / std::fabs(e.step) > kMaxLegendSteps) {
    e.problem = "Scale step is too small.";
  }
  return e;
}

bool EditColorLegend(dialogs::frmcscale& bands, int w) {
  const PlotWindowSettings& s = portfolio.window[w];
  if (!InHitBox(driverState.hitBoxes[w].colorLegendBox, pointer.mouseX, pointer.mouseY) || s.hydrographFlag == 2 ||
      (s.windowType != kTimeDepth && s.windowType != kAnimation) || s.showLegend != 1 || !ColorLegendEditable(w))
    return false;
  if (s.colorType != 1) return false;
  EditColorBands(bands, w);
  return true;
}

void EditColorBands(dialogs::frmcscale& form, int w) {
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
      Redraw(k);
    }
  }
  Redraw(w);
}

}  // namespace vesk
