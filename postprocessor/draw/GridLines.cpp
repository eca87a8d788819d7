/*
 * Draws the dotted grid by handing a line-drawing callback to WalkAxisSteps, once for the Y axis
 * and once for the X axis. Both passes share one colour and one rule for leaving lines out,
 * settled before the walks begin.
 */
#include "postprocessor/draw/GridLines.h"

#include "postprocessor/draw/AxisWalk.h"
#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

namespace {

constexpr int kGridScreenColor = 8;  // dark grey of the 16-colour palette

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
  WalkAxisSteps(s.yMin, s.yMax, s.yStep, [&](float y) { line(s.xMin, y, s.xMax, y); });
  WalkAxisSteps(s.xMin, s.xMax, s.xStep, [&](float x) {
    // Exact comparison: with xMin 0, a step at 0 is skipped and one at 10 is drawn.
    if (x != s.xMin) line(x, s.yMin, x, s.yMax);
  });
}

}  // namespace vesk
