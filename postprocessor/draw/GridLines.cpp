#include "postprocessor/draw/GridLines.h"

#include <cmath>

#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

namespace {

constexpr int kGridScreenColor = 8;  // dark grey of the 16-colour palette
// More lines than a window has pixels come only from a damaged step.
constexpr double kMaxGridLines = 10000;

// Calls line(v) for v = from, from + step, ... while v does not pass `to` by more than a hundredth
// of the step, adding in single precision as the axes do. A step that is not above 0, or one so
// small that the walk would not end or would fill the plot, draws nothing.
template <class Line>
void WalkSteps(float from, float to, float step, Line line) {
  if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to)) return;
  if ((static_cast<double>(to) - from) / step > kMaxGridLines) return;
  const float last = to + step / 100;
  for (float v = from; v <= last;) {
    line(v);
    const float next = v + step;
    if (!(next > v)) return;
    v = next;
  }
}

}  // namespace

void DrawGridLines(const PlotWindowSettings& s, graphics::Surface& surface, int device) {
  if (s.windowType == kAnimation && s.hydrographFlag == 2) return;
  if (s.showGrid != 1 || (s.windowType != kTimeDepth && s.windowType != kAnimation)) return;
  const bool printer = device != 0;
  const graphics::Color color = graphics::PaletteColor(printer ? 0 : kGridScreenColor);
  auto line = [&](double x1, double y1, double x2, double y2) {
    surface.SetDrawStyle(graphics::kDrawDot);
    if (printer || s.multiplotFlag == 0) surface.Line(x1, y1, x2, y2, color);
    surface.SetDrawStyle(graphics::kDrawSolid);
  };
  WalkSteps(s.yMin, s.yMax, s.yStep, [&](float y) { line(s.xMin, y, s.xMax, y); });
  WalkSteps(s.xMin, s.xMax, s.xStep, [&](float x) {
    if (x != s.xMin) line(x, s.yMin, x, s.yMax);
  });
}

}  // namespace vesk
