/*
 * Takes the first table step that fits the data range and widens the range to whole multiples of
 * it; tick values then become text whose decimals follow that step. NiceAxisScale runs first,
 * since its step decides in TickLabel between the general number text and the fixed patterns of
 * FormatAxisLabel.
 */
#include "postprocessor/draw/AxisSteps.h"

#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace vesk {

namespace {

constexpr float kAxisSteps[] = {0.001f, 0.002f, 0.005f, 0.01f, 0.02f, 0.05f, 0.1f, 0.2f,
                                0.5f,   1.0f,   2.0f,   5.0f,  10.0f, 20.0f, 25.0f, 50.0f,
                                100.0f, 200.0f, 250.0f, 500.0f, 1000.0f, 2000.0f, 5000.0f};
constexpr double kStepTolerance = 0.00001;

// The steps come from float: 0.1f widened to double is not exactly 0.1, so an equality test would
// miss it.
bool NearStep(double a, double tableStep) { return std::fabs(a - tableStep) < kStepTolerance; }

}  // namespace

void NiceAxisScale(float& min, float& max, int wanted, float& step) {
  bool found = false;
  for (float s : kAxisSteps) {
    step = s;
    // For 0..37 and wanted 10, step 2 gives 18.5 and fails, step 5 gives 7.4 and is taken; the
    // range becomes 0..40.
    if ((static_cast<double>(max) - min) / s <= wanted) {
      found = true;
      break;
    }
  }
  if (!found) return;
  const double s = step;
  // Compared in the axis settings' own precision, so that a minimum that lies on the step is kept
  // when the division falls a rounding error short.
  float m = static_cast<float>(std::floor(min / s) * s);
  if (min == static_cast<float>(m - s) || min == static_cast<float>(m + s)) m = min;
  min = m;
  float top = static_cast<float>(min + s * (1 + std::floor((static_cast<double>(max) - min) / s)));
  // The formula above goes one step past the last whole step, so a maximum already on a step is
  // kept: 0..40 by 5 gives 45, and 45 - 5 is 40.
  if (max == static_cast<float>(top - s)) top = max;
  max = top;
}

std::string FormatAxisLabel(double value, double step) {
  const double a = std::fabs(step);
  const char* pattern = "##.000";
  if (NearStep(a, 0.1) || NearStep(a, 0.2) || NearStep(a, 0.5)) {
    pattern = "##.0";
  } else if (NearStep(a, 0.01) || NearStep(a, 0.02) || NearStep(a, 0.05)) {
    pattern = "##.00";
  }
  std::string label = base::Trim(base::FormatPattern(std::fabs(value), pattern));
  if (value < 0) label = "-" + label;
  return label;
}

std::string TickLabel(float value, float step) {
  if (step < 1) {
    const double nudge = static_cast<double>(step) / 100;
    return FormatAxisLabel(value >= 0 ? value + nudge : value - nudge, step);
  }
  return base::NumberTextSingleTrimmed(value);
}

}  // namespace vesk
