/*
 * Formats pointer coordinates as caption text and maps between pixel colours, legend levels and
 * values. Levels count from 1, and a colour lookup's result feeds ColorLevelValue.
 */
#include "postprocessor/windows/PointerReadout.h"

#include "platform/base/Numbers.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"

namespace vesk {

std::string ReadoutNumber(double value) { return base::NumberTextSingle(static_cast<float>(value)); }

std::string ReadoutText(double x, double y) { return "X:" + ReadoutNumber(x) + " Y:" + ReadoutNumber(y); }

int ShownColorLevel(const ColorScale& scale, int32_t color) {
  for (int i = 1; i <= scale.scaleColorCount && i <= kScaleLevels; ++i)
    if (scale.scaleShownColor[static_cast<size_t>(i)] == color) return i;
  return 0;
}

// From 0 to 10 in 5 levels the step is 2.5, so level 3 gives 5. Level 0, the lookup's "no match",
// would give -2.5, so callers must exclude it.
float ColorLevelValue(float legendMin, float legendMax, int scaleColorCount, int level) {
  const float step = scaleColorCount > 1 ? (legendMax - legendMin) / static_cast<float>(scaleColorCount - 1) : 0.0f;
  return legendMin + static_cast<float>(level - 1) * step;
}

double MirroredX(int w, double x) {
  const base::Array1<double>& main = DrawCacheOf(w).windowScale;
  const base::Array1<double>& alt = DrawCacheOf(w).windowAltScale;
  // Equal ends would make the divisor below zero.
  if (main[2] == main[1]) return x;
  const double f = (x - main[1]) / (main[2] - main[1]);
  return alt[2] - f * (alt[2] - alt[1]);
}

}  // namespace vesk
