/*
 * Draws an elevation scale into a frame whose vertical coordinates are elevations, so a tick or
 * label goes at its own value. The step and the start of the series come from ChooseAxisStep. The
 * tick loop and the label loop then count up from the same first value, which keeps labels level
 * with their ticks.
 */
#include "interface/grid/ElevationAxis.h"

#include <cmath>
#include <string>

#include "interface/grid/AxisStep.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Surface.h"

namespace tez {

double LabelWidth(const graphics::Surface& s, double value) {
  return std::abs(s.TextWidth(base::NumberTextTrimmed(value)));
}

void PrintLabel(graphics::Surface& s, double value, double left, double top) {
  s.SetCurrentX(left);
  s.SetCurrentY(top);
  s.Print(base::NumberText(value));
}

void DrawElevationAxis(graphics::Surface& s, const ElevationFrame& f) {
  const AxisRange range = ChooseAxisStep(f.bottom, f.top, 10);
  const double e = range.step;
  double t1 = range.lower;
  // Passes over the whole steps that lie below the frame's lower edge.
  for (int j = 0; j <= 10; ++j) {
    t1 = range.lower + j * e;
    if (t1 >= f.y0) break;
  }
  const double tick = f.tickFraction * f.fw;
  for (int j = 1; j <= f.ticks; ++j) {
    const double t = t1 + (j - 1) * e;
    if (t > f.y0 + f.fh) break;
    s.Line(f.x0, t, f.x0 + tick, t);
    s.Line(f.x0 + f.fw, t, f.x0 + f.fw - tick, t);
  }
  const double tw0 = std::abs(s.TextWidth("0"));
  int last = 10;
  for (int j = 1; j <= 10; ++j) {
    const double t = t1 + (j - 1) * e;
    if (t > f.y0 + f.fh) break;
    const double h = std::abs(s.TextHeight(base::NumberTextTrimmed(t)));
    PrintLabel(s, t, f.x0 - LabelWidth(s, t) - tw0, t + h / 2);
    last = j;
  }
  // The unit half a step below the middle label, left of the label column.
  const int mid = (1 + last) / 2;
  const double hm = std::abs(s.TextHeight("m"));
  s.SetCurrentX(f.x0 - std::abs(s.TextWidth("m")) - LabelWidth(s, t1 + (last - 1) * e));
  // With five labels mid is 3, and 3 - 1.5 = 1.5 steps above the first is halfway between labels 2
  // and 3.
  s.SetCurrentY(t1 + (mid - 1.5) * e + 0.6 * hm);
  s.Print("m");
}

}  // namespace tez
