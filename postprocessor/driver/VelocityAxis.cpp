/*
 * Draws the velocity scale along the top edge of a Profile plot whose withdrawalZone is 1, with
 * ticks reaching down into the plot and numbers below them. The scale shares the plot's width with
 * the main X axis but has its own range. On the screen the hit box is filled along the way.
 */
#include <cmath>

#include "platform/base/Text.h"
#include "platform/base/Numbers.h"
#include "postprocessor/draw/AxisWalk.h"
#include "postprocessor/driver/MainAxes.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/WindowItems.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/settings.h"

namespace vesk {

namespace {

constexpr double kVelocityWidth = 3.0 / 5;  // the velocity range lies over the left three fifths
constexpr double kLastTickTolerance = 0.0001;

std::string VelocityUnit() {
  if (programSettings.siUnits == 0) return "(ft/s)";
  if (programSettings.siUnits == 1) return "(m/s)";
  return "";
}

}  // namespace

void DrawVelocityAxis(int window, int device) {
  const size_t w = static_cast<size_t>(window);
  const PlotWindowSettings& s = portfolio.window[w];
  if (MainItem().itemPlotType != kProfile || s.withdrawalZone != 1) return;
  HitBox& box = CurrentDrawCache().hitBoxes.vAxisBox;
  box.MinX = s.xMin;
  box.MaxX = s.xMax;
  const double range = static_cast<double>(s.vAxisMax) - s.vAxisMin;
  // An empty velocity range has no place for a tick.
  if (!(range != 0) || !std::isfinite(range)) return;
  const bool screen = device == 0;
  DevicePen pen = DriverPen(device);
  const double tick = pen.Height("x") / 4;

  // The walk starts one step above vAxisMin, so the minimum itself gets no tick.
  WalkAxisSteps(s.vAxisMin + s.vAxisStep, s.vAxisMax, s.vAxisStep, [&](float v) {
    // With the plot from 0 to 10 and velocities from 0 to 2, a velocity of 1 falls at 3 and the
    // maximum at 6.
    const double p = s.xMin + (v - s.vAxisMin) / range * (static_cast<double>(s.xMax) - s.xMin) * kVelocityWidth;
    pen.Line(p, s.yMax, p, s.yMax - tick);
    if (screen) box.MaxY = pen.Y();
    std::string label = base::Trim(base::FormatPattern(v, "##0.###"));
    const double numberWidth = pen.Width(label);
    // The width was measured before this text is added, so the number stays centred under its tick
    // and the words run on to its right. The tolerance absorbs rounding in the stepped value.
    if (std::fabs(s.vAxisMax - v) < kLastTickTolerance) label += "  Velocity " + VelocityUnit();
    pen.MoveTo(pen.X() - numberWidth / 2, pen.Y());
    pen.Print(label);
    if (screen) box.MinY = box.MaxY - pen.Height(label);
  });
}

}  // namespace vesk
