#include "postprocessor/windows/RubberBandZoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "postprocessor/draw/AxisSteps.h"

namespace vesk {

namespace {

constexpr double kLeastBandFraction = 0.05;
constexpr int kZoomSteps = 10;

// Below the minimum first, then above the maximum, as the corners have always been clamped.
double Clamp(double v, float min, float max) {
  if (v < min) v = min;
  if (v > max) v = max;
  return v;
}

// The band's extent on one axis snapped to a tidy scale, stored as the axis.
void FixAxis(double a, double b, float& min, float& max, float& step) {
  if (a > b) std::swap(a, b);
  float low = static_cast<float>(a), high = static_cast<float>(b), snapped = 0;
  NiceAxisScale(low, high, kZoomSteps, snapped);
  min = low;
  max = high;
  step = snapped;
}

}  // namespace

bool ZoomWindowToBand(PlotWindowSettings& s, double x1, double y1, double x2, double y2) {
  x1 = Clamp(x1, s.xMin, s.xMax);
  x2 = Clamp(x2, s.xMin, s.xMax);
  y1 = Clamp(y1, s.yMin, s.yMax);
  y2 = Clamp(y2, s.yMin, s.yMax);
  if (std::fabs(x2 - x1) < kLeastBandFraction * (s.xMax - s.xMin)) return false;
  if (std::fabs(y2 - y1) < kLeastBandFraction * (s.yMax - s.yMin)) return false;
  s.xScaleDefault = 0;
  s.yScaleDefault = 0;
  FixAxis(x1, x2, s.xMin, s.xMax, s.xStep);
  FixAxis(y1, y2, s.yMin, s.yMax, s.yStep);
  return true;
}

}  // namespace vesk
