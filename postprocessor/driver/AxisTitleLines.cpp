/*
 * Prints the two text lines under a window's plot area, the X title and the criteria label, with
 * the pen of the requested device. Device 0 is the window itself: there the extent of each line
 * goes into a hit box of the current draw cache and its text into the overlay list, while other
 * devices get the printed text alone. Both lines are placed from the window's axis limits and the
 * pen's text height, so the limits must be settled before either function runs.
 */
#include <string>

#include "platform/base/Numbers.h"
#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/driver/AxisTitles.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/WindowItems.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/run_header.h"

namespace vesk {

namespace {

bool IsZonePlot(int16_t type) { return type == kZoneVolume || type == kAvgConst; }

// The river-distance range of a zone that is not its whole branch: " Range:" the distance at its
// first segment, then "-" the distance past its last segment, or "-US" when it runs to the
// branch's last segment. Segments the run does not have give no range.
std::string ZoneRangeText(const PlotWindowSettings& s) {
  // Item slots count from 1, so slot 0 or one past kMaxItems gives an empty text instead of an
  // index outside runHeader.
  const int32_t i = driverState.values.mainItem;
  if (i < 1 || i > kMaxItems) return {};
  const RunHeader& run = runs.runHeader[static_cast<size_t>(i)];
  const double branch = MainItem().itemBranch;
  const double ds = s.zoneDownstreamSegment, us = s.zoneUpstreamSegment;
  if (!run.branchUpstreamSegment.InRange(static_cast<long long>(branch))) return {};
  const size_t b = static_cast<size_t>(branch);
  const int32_t upstream = run.branchUpstreamSegment[b], downstream = run.branchDownstreamSegment[b];
  // The ends are matched crosswise: ds against the branch's upstream segment, us against its
  // downstream one. In a branch of segments 2 to 30, a zone with ds 2 and us 30 gives no text,
  // while us 20 gives distance[2], a dash and distance[21].
  if (upstream == ds && downstream == us) return {};
  const auto& distance = run.segmentBoundaryDistance;
  if (!distance.InRange(static_cast<long long>(ds))) return {};
  std::string text = " Range:" + base::FormatPattern(distance[static_cast<size_t>(ds)], "##0.##");
  if (downstream == us) return text + "-US";
  if (!distance.InRange(static_cast<long long>(us) + 1)) return text;
  return text + "-" + base::FormatPattern(distance[static_cast<size_t>(us) + 1], "###.##");
}

}  // namespace

void DrawXAxisTitle(int window, int device) {
  const size_t w = static_cast<size_t>(window);
  const PlotWindowSettings& s = portfolio.window[w];
  if (s.hydrographFlag == 2) return;
  const bool screen = device == 0;
  if (screen && s.multiplotFlag != 0) return;
  DevicePen pen = DriverPen(device);
  const bool twoRows = driverState.values.dateAxisTwoRows == 1;
  double y = s.yMin - pen.Height("X") * 1.25;
  // Under a second row of dates; the window measures the shift on "x", the printer on "X".
  if (twoRows) y = screen ? y + pen.SignedHeight("x") * 1.5 : y - pen.Height("X") * 1.5;
  pen.MoveTo((static_cast<double>(s.xMin) + s.xMax) / 2 - pen.Width(s.xTitle) / 2, y);
  if (!screen) {
    pen.Print(s.xTitle);
    return;
  }
  HitBox& box = CurrentDrawCache().hitBoxes.xTitleBox;
  // The left edge is taken before Print and the right edge after it, because printing moves the
  // pen to the end of the text.
  box.MinX = pen.X();
  box.MaxY = pen.Y();
  box.MinY = box.MaxY - pen.Height("X");
  AppendOverlayText(CurrentDrawCache().overlays, pen.X(), pen.Y(), s.xTitle);
  pen.Print(s.xTitle);
  box.MaxX = pen.X();
}

void DrawCriteriaLabel(int window, int device) {
  const size_t w = static_cast<size_t>(window);
  PlotWindowSettings& s = portfolio.window[w];
  const int16_t type = MainItem().itemPlotType;
  if (IsZonePlot(type)) {
    // This stays in the window's settings and lets a zone plot pass the flag test below, whatever
    // the flag was before.
    s.cellMarkingFlag = 1;
    CurrentDrawCache().mainItem = driverState.values.mainItem;
  }
  if (s.cellMarkingFlag != 1 || s.hydrographFlag == 2) return;
  DevicePen pen = DriverPen(device);
  if (device != 0) {
    pen.MoveTo(s.xMin, s.yMin - pen.Height("X") * 2.5);
    pen.Print(s.criteriaLegend);
    return;
  }
  pen.MoveTo(s.xMin, s.yMin - pen.Height("X") * (s.hydrographFlag == 1 ? 2.25 : 2.5));
  HitBox& box = CurrentDrawCache().hitBoxes.criteriaBox;
  box.MinX = pen.X();
  box.MaxY = pen.Y();
  box.MinY = box.MaxY - pen.Height("X");
  std::string text = s.criteriaLegend;
  // A negative downstream segment means no range is added; the test also keeps it from being used
  // as an index in ZoneRangeText.
  if (IsZonePlot(type) && s.zoneDownstreamSegment >= 0) text += ZoneRangeText(s);
  AppendOverlayText(CurrentDrawCache().overlays, pen.X(), pen.Y(), text);
  pen.Print(text);
  box.MaxX = pen.X();
}

}  // namespace vesk
