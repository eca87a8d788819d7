/*
 * Connects the colour legend's limits and step in the window settings to the shared scale dialog
 * through a set of callbacks. The dialog's minimum and maximum serve as top and bottom, so the
 * first may be the larger.
 */
#include "postprocessor/dialogs/ColorLegendScale.h"

#include <cmath>

#include "postprocessor/state.h"

namespace vesk::dialogs {

namespace {

constexpr int kMaxLegendSteps = 50;

PlotWindowSettings& Window(int k) { return portfolio.window[k]; }

}  // namespace

std::string CheckColorLegendSteps(const ScaleValues& v) {
  const double top = v.min, bottom = v.max, step = v.step;
  // Must come before the division below. Equal ends pass both sign tests and are caught by their
  // own.
  if (step == 0) return "Scale step cannot be 0";
  if (top > bottom && step > 0) return "When top number is greater than bottom number step must be < 0.";
  if (top < bottom && step < 0) return "When top number is less than bottom number step must be > 0.";
  if (top == bottom) return "Top number cannot be equal to bottom number.";
  // From 0 to 100 a step of 2 gives exactly 50 and passes, while a step of 1 gives 100 and is
  // refused.
  if (std::fabs(bottom - top) / std::fabs(step) > kMaxLegendSteps) return "Scale step is too small.";
  return "";
}

ScaleMember ColorLegendScale() {
  ScaleMember m;
  m.caption = "Color Legend";
  m.minCaption = "Top";
  m.maxCaption = "Bottom";
  m.read = [](int k) {
    const PlotWindowSettings& s = Window(k);
    return ScaleValues{s.colorLegendMin, s.colorLegendMax, s.colorLegendStep};
  };
  m.write = [](int k, const ScaleValues& v) {
    PlotWindowSettings& s = Window(k);
    s.colorLegendMin = static_cast<float>(v.min);
    s.colorLegendMax = static_cast<float>(v.max);
    s.colorLegendStep = static_cast<float>(v.step);
  };
  m.setDefaultFlag = [](int k, double flag) { Window(k).colorLegendDefault = flag; };
  // The flag argument is ignored: restoring the default here only sets the window's flag.
  m.useDefault = [](int k, bool) { Window(k).colorLegendDefault = 1; };
  m.check = CheckColorLegendSteps;
  m.reloadsInChangeAll = false;
  m.reloadsOnReject = false;
  m.changesWith = [](int k) { return Window(k).colorType == 0; };
  return m;
}

}  // namespace vesk::dialogs
