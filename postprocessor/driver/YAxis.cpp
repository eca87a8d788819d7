/*
 * Draws the Y axis with its ticks, labels and grid lines, and returns the leftmost X that the
 * labels reach, or xMin when there are none. On the screen that limit is kept in the axis hit box,
 * on another device in a local variable, so printing does not disturb the boxes used for clicks.
 */
#include "postprocessor/draw/AxisSteps.h"
#include "postprocessor/draw/AxisWalk.h"
#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/driver/MainAxes.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/WindowItems.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"

namespace vesk {

namespace {
constexpr double kNoLabelYet = -1E10;
}  // namespace

double DrawYAxis(int window, int device) {
  const size_t w = static_cast<size_t>(window);
  const PlotWindowSettings& s = portfolio.window[w];
  const bool screen = device == 0;
  HitBox& box = CurrentDrawCache().hitBoxes.yAxisBox;
  if (screen) {
    box.MaxY = s.yMax;
    box.MinY = s.yMin;
    box.MinX = s.xMin;
  }
  double leftmostLabelX = s.xMin;
  // Far below any plotted value, so the first label passes the crowding test.
  double lastLabelledY = kNoLabelYet;
  if (s.hydrographFlag == 2) return leftmostLabelX;

  const int16_t type = MainItem().itemPlotType;
  const bool gridLines = type != kAnimation && type != kTimeDepth;
  const bool shown = s.multiplotFlag == 0;
  OverlayList& overlay = CurrentDrawCache().overlays;
  DevicePen pen = DriverPen(device);
  const double tick = pen.Width("x") / 2;
  const double crowding = pen.Height("x");

  WalkAxisSteps(s.yMin, s.yMax, s.yStep, [&](float y) {
    if (gridLines) pen.DottedLine(s.xMin, y, s.xMax, y, shown);
    if (screen && !shown) return;
    pen.Line(s.xMin, y, s.xMin - tick, y);
    if (screen) {
      box.MaxX = pen.X();
      AppendOverlayLine(overlay, s.xMin, y, s.xMin - tick, y);
    }
    const std::string label = TickLabel(y, s.yStep);
    pen.MoveTo(pen.X() - pen.Width(label + " "), pen.Y() + pen.Height(label) / 2);
    double& leftmost = screen ? box.MinX : leftmostLabelX;
    // Measured before the crowding test, so a label that is left out still counts towards the
    // returned limit.
    if (pen.X() < leftmost) leftmost = pen.X();
    // A label too close to the one before is left out; its tick and grid line stay.
    if (y - lastLabelledY <= crowding) return;
    if (screen) AppendOverlayText(overlay, pen.X(), pen.Y(), label);
    pen.Print(label);
    // Moves on only when a label is printed: with a crowding height of 1.5 and steps at 0, 1 and
    // 2, the label at 1 is dropped and 2 is compared with 0 and kept.
    lastLabelledY = y;
  });
  return screen ? box.MinX : leftmostLabelX;
}

}  // namespace vesk
