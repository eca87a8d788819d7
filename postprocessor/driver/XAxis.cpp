/*
 * Draws the X axis of a plot window with calendar dates or with plain numbers. DrawXAxis chooses
 * between the two from the main item's plot type and the window's date setting, and draws nothing
 * when hydrographFlag is 2. Device 0 is the screen: there the drawing also records the axis hit
 * box and the overlay entries in the current draw cache, which clicks and later drawing depend on;
 * another device gets the lines and labels alone.
 */
#include "postprocessor/driver/MainAxes.h"
#include "postprocessor/draw/AxisSteps.h"
#include "postprocessor/draw/AxisWalk.h"
#include "postprocessor/draw/DateTimeAxis.h"
#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/WindowItems.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"

namespace vesk {

void DrawXAxis(int window, int device) {
  const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(window)];
  if (s.hydrographFlag == 2) return;
  const int16_t type = MainItem().itemPlotType;
  if (type >= kTimeSeries && type <= kTraces && s.timeSeriesXDates == 1) {
    DrawDateXAxis(window, device);
  } else {
    DrawNumericXAxis(window, device);
  }
}

void DrawDateXAxis(int window, int device) {
  const size_t w = static_cast<size_t>(window);
  const PlotWindowSettings& s = portfolio.window[w];
  DriverValues& v = driverState.values;
  const float range = s.xMax - s.xMin;
  // A range below 2000 leaves the title as it was, so dateAxisTitle must already hold the text for
  // shorter ranges.
  if (range >= 2000) v.dateAxisTitle = "Year";
  const bool screen = device == 0;
  DevicePen pen = DriverPen(device);
  const CalendarAxis axis{.xMin = s.xMin,
                          .xMax = s.xMax,
                          .yMin = s.yMin,
                          .yMax = s.yMax,
                          .startDate = driverState.dateAxisStartDate,
                          .startDay = driverState.dateAxisStartDay,
                          .multiplotFlag = s.multiplotFlag,
                          .longYearLinesFollowMultiplot = true,
                          .box = screen ? &CurrentDrawCache().hitBoxes.xAxisBox : nullptr,
                          .overlay = screen ? &CurrentDrawCache().overlays : nullptr};
  v.dateAxisTwoRows = DrawCalendarDateLabels(pen, axis);
}

void DrawNumericXAxis(int window, int device) {
  const size_t w = static_cast<size_t>(window);
  const PlotWindowSettings& s = portfolio.window[w];
  const int16_t type = MainItem().itemPlotType;
  const bool screen = device == 0;
  const bool shown = s.multiplotFlag == 0;
  const bool gridLines = type != kAnimation && type != kTimeDepth;
  // The top band of a Profile window with a withdrawal zone holds the velocity axis.
  const float gridTop = type == kProfile && s.withdrawalZone == 1 ? s.yMax - s.yStep : s.yMax;
  const bool mirrored = s.windowType == kAnimation && s.orientation == 1;
  HitBox& box = CurrentDrawCache().hitBoxes.xAxisBox;
  OverlayList& overlay = CurrentDrawCache().overlays;
  DevicePen pen = DriverPen(device);
  const double tick = pen.Height("x") / 4;

  WalkAxisSteps(s.xMin, s.xMax, s.xStep, [&](float x) {
    // The grid line at xMin is skipped because it would fall on the left edge of the plot.
    if (gridLines && x != s.xMin) pen.DottedLine(x, s.yMin, x, gridTop, shown);
    // Only the position is mirrored, while the label still comes from x: with xMin 0 and xMax 10,
    // the tick for 2 stands at 8 and reads 2.
    const double p = mirrored ? s.xMax - (x - s.xMin) : x;
    if (!screen || shown) {
      pen.Line(p, s.yMin, p, s.yMin - tick);
      if (screen) AppendOverlayLine(overlay, p, s.yMin, p, s.yMin - tick);
    }
    if (screen) box.MaxY = pen.Y();
    const std::string label = TickLabel(x, s.xStep);
    // With sub-plots the screen gets neither ticks nor labels from this walk, but another device
    // still gets both.
    if (screen && !shown) return;
    pen.MoveTo(pen.X() - pen.Width(label) / 2, pen.Y());
    if (screen) AppendOverlayText(overlay, pen.X(), pen.Y(), label);
    pen.Print(label);
    // Text hangs down from the pen, so the box reaches one label height below the tick ends.
    if (screen) box.MinY = box.MaxY - pen.Height(label);
  });
}

}  // namespace vesk
