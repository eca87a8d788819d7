#include "postprocessor/draw/StatsHeader.h"

namespace vesk {

namespace {

// The figures of each row stand at these positions too (the overlaid-profile renderer).
constexpr double kAbsColumn = 0.05;
constexpr double kRmsColumn = 0.23;

// The top of the heads; on the printer measured afresh before each head.
double HeadTop(const DevicePen& pen, const PlotWindowSettings& s) {
  const double h = pen.Height("x");
  const double base = s.yMax - 0.1 * (s.yMax - s.yMin) - h;
  return base + 1.5 * h;
}

}  // namespace

void DrawStatsHeader(DevicePen& pen, const PlotWindowSettings& s) {
  const double range = static_cast<double>(s.xMax) - s.xMin;
  pen.MoveTo(s.xMax + kAbsColumn * range, HeadTop(pen, s));
  pen.Print("ABS");
  pen.MoveTo(s.xMax + kRmsColumn * range, pen.OnScreen() ? pen.Y() : HeadTop(pen, s));
  pen.Print("RMS");
}

}  // namespace vesk
