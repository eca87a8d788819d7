/*
 * Draws the hydrograph panel of an Animation window, with its frame, axes, curve and titles, in
 * the panel's own days and values. HydrographPanelScale stretches the panel's ranges over the
 * whole surface, so that with this scale set the panel falls in its place between the margins. On
 * device 0 the steps also collect hit boxes in panel units, which ConvertBoxes changes to window
 * units at the end; for other devices the box pointer is null. ReadHydrographData must have run
 * before, since the curve and Y title depend on the unread flag, trace lists and file title it
 * leaves in driverState.
 */
#include "postprocessor/driver/HydrographPanel.h"

#include <cmath>
#include <string>

#include "platform/base/Path.h"
#include "platform/base/Message.h"
#include "platform/base/Text.h"
#include "postprocessor/draw/AxisSteps.h"
#include "postprocessor/draw/AxisWalk.h"
#include "postprocessor/draw/DateTimeAxis.h"
#include "postprocessor/draw/DevicePen.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/TurnedTitle.h"
#include "postprocessor/driver/WindowItems.h"
#include "postprocessor/portfolio/TraceSet.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/settings.h"

namespace vesk {

namespace {

// Far enough below ordinary axis values that the first tick passes the spacing test and gets its
// label.
constexpr double kNoLabelYet = -1E10;
constexpr double kNoPreviousDay = -999;
constexpr double kLargeYearAxisDays = 2000;

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// The Y axis at hgXMin: ticks every hgYStep, labels that would overlap the one before left out.
// Returns the left end of the leftmost label position.
double DrawPanelYAxis(DevicePen& pen, const PlotWindowSettings& s, WindowHitBoxes* boxes) {
  double leftmost = s.hgXMin;
  double lastLabelledY = kNoLabelYet;
  if (boxes != nullptr) {
    boxes->hgYAxisBox.MaxY = s.hgYMax;
    boxes->hgYAxisBox.MinY = s.hgYMin;
    boxes->hgYAxisBox.MinX = s.hgXMin;
  }
  const double tick = pen.Width("x") / 2;
  const double crowding = pen.Height("x");
  const float step = static_cast<float>(s.hgYStep);
  WalkAxisSteps(static_cast<float>(s.hgYMin), static_cast<float>(s.hgYMax), step, [&](float y) {
    pen.Line(s.hgXMin, y, s.hgXMin - tick, y);
    if (boxes != nullptr) boxes->hgYAxisBox.MaxX = pen.X();
    const std::string label = TickLabel(y, step);
    // Steps back from the tick's outer end by the label and one space, and up by half the text
    // height, so that labels end beside their ticks and are centred on them.
    pen.MoveTo(pen.X() - pen.Width(" " + label), pen.Y() + pen.Height(label) / 2);
    // Recorded before the crowding test, so a label that is left out still widens the box and
    // pushes the Y title outwards.
    double& left = boxes != nullptr ? boxes->hgYAxisBox.MinX : leftmost;
    if (pen.X() < left) left = pen.X();
    if (y - lastLabelledY <= crowding) return;
    pen.Print(label);
    lastLabelledY = y;
  });
  return boxes != nullptr ? boxes->hgYAxisBox.MinX : leftmost;
}

// The points of the window's hydrograph; a fixed-column file's first line becomes the default
// panel title. A file that cannot be read now adds its message and gives no curve.
std::vector<HydrographPoint> CurvePoints(int window, PlotWindowSettings& s, base::Messages& messages) {
  const DriverValues& v = driverState.values;
  if (s.hydrographType == 2) return TracePoints(v.traceDayList, v.traceValueList, v.traceStartDate);
  if (s.hydrographType != 1) return {};
  // The file is read a second time because the data phase kept just its ranges; it can therefore
  // fail here although it was readable then.
  const auto read = ReadHydrographFile(base::ResolvePath(s.hydrographFile), driverState.dateAxisStartDate,
                                       driverState.dateAxisStartDay);
  if (!read) {
    messages.push_back(base::Warning("Error reading file " + read.error().where + "\r" + read.error().message +
                                     "\rThe hydrograph panel of window " + std::to_string(window) +
                                     " is drawn empty."));
    return {};
  }
  if (!read->tokenForm && s.hgTitleDefault == 1) s.hgTitle = read->firstLine;
  return read->points;
}

void SetDefaultYTitle(PlotWindowSettings& s) {
  if (s.hgYTitleDefault != 1) return;
  const std::string& fileTitle = driverState.values.hgFileYTitle;
  // The escape is the superscript three in the Windows Latin character set. The slash after it
  // ends the escape; a hex digit there would be taken as part of it.
  s.hgYTitle = MainItem().itemModelType == kPlotFileRun ? "Flow (m\xB3/s)" : "Flow (ft\xB3/s)";
  if (s.hydrographType == 1) {
    // The first letter of the file name, in either case, picks the quantity, so "tin.dat" gives
    // the temperature title. A title from the file itself is applied last and wins.
    const std::string name = base::ToUpper(base::FileNameOf(s.hydrographFile));
    if (!name.empty() && name[0] == 'T') s.hgYTitle = "Temperature (C)";
    if (!name.empty() && name[0] == 'C') s.hgYTitle = "Constituent (mg/l)";
    if (!fileTitle.empty()) s.hgYTitle = fileTitle;
  }
  if (s.hydrographType == 2) s.hgYTitle = fileTitle;
}

// Text centred over the panel at height y, its top there; gives its box on the window.
HitBox CentredTitle(DevicePen& pen, const PlotWindowSettings& s, const std::string& text, double y) {
  pen.MoveTo((s.hgXMin + s.hgXMax) / 2 - pen.Width(text) / 2, y);
  // The box is in the order MinX, MaxX, MinY, MaxY; MaxX is a placeholder until the text has been
  // printed.
  HitBox box{pen.X(), 0, pen.Y() - pen.Height("X"), pen.Y()};
  pen.Print(text);
  box.MaxX = pen.X();
  return box;
}

// The Y title turned on the window, three letters' width left of the leftmost label.
void DrawTurnedPanelTitle(graphics::Surface& window, const PanelScale& panel, const PlotWindowSettings& s,
                          HitBox& box, double leftmostLabelX) {
  TitlePixelBuffer& buffer = drawState.titlePixelBuffer;
  int width = 0, height = 0;
  ScanTitle(window, s.hgYTitle, buffer, width, height);
  // Set again after the scan and before the pen is made, so that the widths and pixel conversions
  // below are in panel units whatever scale ScanTitle leaves.
  window.SetScale(panel.left, panel.top, panel.right, panel.bottom);
  DevicePen pen(window);
  box.MinX = leftmostLabelX - pen.Width("xxx");
  box.MaxX = box.MinX + pen.Width("X");
  // Once turned, the title's width is its vertical length. Pixel rows grow downwards, so adding
  // half of it gives the lower end: a title 80 pixels wide centred on row 200 starts at row 240
  // and reads upwards.
  const double y0 = window.ToPixelY((s.hgYMin + s.hgYMax) / 2) + width / 2.0;
  const double x0 = window.ToPixelX(box.MinX);
  box.MinY = window.FromPixelY(y0);
  const std::optional<double> lastY = SetTurnedTitle(window, buffer, width, height, x0, y0, nullptr);
  window.SetScale(panel.left, panel.top, panel.right, panel.bottom);
  // Without a last row from SetTurnedTitle the box gets no height.
  box.MaxY = lastY ? window.FromPixelY(*lastY) : box.MinY;
}

void DrawPanelTitles(DevicePen& pen, const PanelScale& panel, PlotWindowSettings& s, WindowHitBoxes* boxes,
                     double leftmostLabelX) {
  const DriverValues& v = driverState.values;
  if (s.hgXTitleDefault == 1) s.hgXTitle = DefaultHydrographXTitle(s);
  const double h = pen.Height("X");
  // dateAxisTwoRows serves as a number here: 0 puts the title 1.25 lines below the panel, and 1
  // puts it 2.25 lines below, clear of the second row.
  const HitBox xTitle = CentredTitle(pen, s, s.hgXTitle, s.hgYMin - 1.25 * h - h * v.dateAxisTwoRows);
  const HitBox title = CentredTitle(pen, s, s.hgTitle, s.hgYMax + 1.25 * h);
  SetDefaultYTitle(s);
  const double middle = (s.hgYMin + s.hgYMax) / 2;
  if (boxes == nullptr) {
    pen.MoveTo(leftmostLabelX - pen.Width("xxx"), middle);
    pen.PrintRotated(s.hgYTitle);
    return;
  }
  boxes->hgXTitleBox = xTitle;
  boxes->hgTitleBox = title;
  DrawTurnedPanelTitle(pen.Surface(), panel, s, boxes->hgYTitleBox, leftmostLabelX);
}

// The panel's boxes from panel units to the window's.
void ConvertBoxes(WindowHitBoxes& boxes, const PanelScale& panel, const PlotWindowSettings& s, const DriverValues& v) {
  const double L = v.plotLeft, R = v.plotRight, B = v.plotBottom, T = v.plotTop;
  // Each coordinate keeps its fraction of the surface. With a panel scale from -10 to 30 and a
  // window scale from 0 to 100, the value 10 lies halfway and becomes 50.
  const auto y = [&](double& c) { c = B + (T - B) * (c - panel.bottom) / (panel.top - panel.bottom); };
  const auto x = [&](double& c) { c = L + (R - L) * (c - panel.left) / (panel.right - panel.left); };
  // The panel's X range is laid exactly over the window's, so these two edges are known without
  // conversion, and just the Y edges need it.
  boxes.hgXAxisBox.MinX = s.xMin;
  boxes.hgXAxisBox.MaxX = s.xMax;
  y(boxes.hgXAxisBox.MinY), y(boxes.hgXAxisBox.MaxY);
  for (HitBox* box : {&boxes.hgYAxisBox, &boxes.hgYTitleBox, &boxes.hgXTitleBox, &boxes.hgTitleBox, &boxes.hgPlotBox}) {
    y(box->MinY), y(box->MaxY);
    x(box->MinX), x(box->MaxX);
  }
}

}  // namespace

std::optional<PanelScale> HydrographPanelScale(const PlotWindowSettings& s, const DriverValues& v) {
  const double L = v.plotLeft, R = v.plotRight;
  if (!Finite(s.hgXMin, s.hgXMax) || !Finite(s.hgYMin, s.hgYMax) || !Finite(L, R) || R == L) return std::nullopt;
  if (s.hgXMax == s.hgXMin || s.hgYMax == s.hgYMin) return std::nullopt;
  // The fractions of the surface at which the plot begins and ends. On a surface from 0 to 100
  // with the plot from 10 to 90 they are 0.1 and 0.9; a panel range of 0 to 80 days then gives a
  // width of 100, left -10 and right 90, which puts day 0 at 10 and day 80 at 90.
  const double fx1 = (s.xMin - L) / (R - L), fx2 = (s.xMax - L) / (R - L);
  const PlotMargins& m = plotMargins;
  // These margins are fractions of the surface height counted from the bottom; hydrographFlag 2
  // selects a different pair from the other panel settings.
  const double fy1 = s.hydrographFlag == 2 ? m.plotMargin14 : m.plotMargin12;
  const double fy2 = s.hydrographFlag == 2 ? m.plotMargin15 : m.plotMargin13;
  if (fx2 == fx1 || fy2 == fy1) return std::nullopt;
  PanelScale panel;
  const double width = (s.hgXMax - s.hgXMin) / (fx2 - fx1);
  panel.left = s.hgXMin - fx1 * width;
  panel.right = panel.left + width;
  const double height = (s.hgYMax - s.hgYMin) / (fy2 - fy1);
  panel.bottom = s.hgYMin - fy1 * height;
  panel.top = panel.bottom + height;
  // Checked again because finite, unequal limits can still overflow or round to equal edges in the
  // arithmetic above.
  if (!Finite(panel.left, panel.right) || !Finite(panel.bottom, panel.top)) return std::nullopt;
  if (panel.left == panel.right || panel.bottom == panel.top) return std::nullopt;
  return panel;
}

void DrawHydrographCurve(graphics::Surface& surface, const PlotWindowSettings& s,
                         const std::vector<HydrographPoint>& points) {
  const auto inY = [&](double value) { return value >= s.hgYMin && value <= s.hgYMax; };
  HydrographPoint previous{kNoPreviousDay, 0};
  for (const HydrographPoint& point : points) {
    // A negative day stands for no previous point, so the first point is paired with itself and
    // gives a segment of no length.
    if (previous.day < 0) previous = point;
    // Segments are not clipped: one that starts before the panel, or has either value outside the
    // Y range, is left out whole.
    if (previous.day >= s.hgXMin && inY(previous.value) && inY(point.value)) {
      // Stopping here relies on points in ascending day order; the segment that would cross the
      // right edge is not drawn.
      if (point.day > s.hgXMax) return;
      surface.Line(previous.day, previous.value, point.day, point.value, graphics::PaletteColor(0));
    }
    previous = point;
  }
}

std::string DefaultHydrographXTitle(const PlotWindowSettings& s) {
  if (s.timeSeriesXDates != 1) return "Day";
  // A range of exactly 2000 days already counts as "Year"; 1999 days still give "Date".
  return s.hgXMax - s.hgXMin >= kLargeYearAxisDays ? "Year" : "Date";
}

base::Messages DrawHydrographPanel(int window, int device) {
  const size_t w = static_cast<size_t>(window);
  PlotWindowSettings& s = portfolio.window[w];
  base::Messages messages;
  if (s.windowType != kAnimation || s.hydrographFlag == 0) return messages;
  graphics::Surface* surface = DeviceSurface(device);
  if (surface == nullptr) return messages;
  DriverValues& v = driverState.values;
  // A range of no width has no scale to draw in: no frame, ticks or curve, and nothing divided by it.
  const std::optional<PanelScale> panel = HydrographPanelScale(s, v);
  if (!panel) return messages;
  base::Array1<double>& stored = CurrentDrawCache().hydrographScale;
  // The stored order is left, right, bottom, top in places 1 to 4, unlike the left, top, right,
  // bottom of SetScale.
  stored[1] = panel->left;
  stored[2] = panel->right;
  stored[3] = panel->bottom;
  stored[4] = panel->top;
  const bool screen = device == 0;
  WindowHitBoxes* boxes = screen ? &CurrentDrawCache().hitBoxes : nullptr;

  surface->SetScale(panel->left, panel->top, panel->right, panel->bottom);
  surface->Box(s.hgXMin, s.hgYMin, s.hgXMax, s.hgYMax, graphics::PaletteColor(0), false);
  if (boxes != nullptr) {
    boxes->hgPlotBox = {s.hgXMin, s.hgXMax, s.hgYMin, s.hgYMax};
    boxes->hgXAxisBox.MinX = s.hgXMin;
    boxes->hgXAxisBox.MaxX = s.hgXMax;
  }
  // The printer pen is given the panel's edges directly, while the window's pen is built on the
  // surface whose scale was set above.
  DevicePen pen = screen ? DevicePen(*surface)
                         : DevicePen(CurrentPrinterText(), panel->left, panel->right, panel->bottom, panel->top);
  DrawTimeAxis(v.dateAxisTwoRows, driverState.dateAxisStartDate, driverState.dateAxisStartDay, pen, s,
               boxes != nullptr ? &boxes->hgXAxisBox : nullptr);
  const double leftmostLabelX = DrawPanelYAxis(pen, s, boxes);
  // When the data phase has already failed the file is not tried again, so its message is not
  // repeated.
  if (!v.hydrographUnread) DrawHydrographCurve(*surface, s, CurvePoints(window, s, messages));
  DrawPanelTitles(pen, *panel, s, boxes, leftmostLabelX);

  // Puts the window's plot scale back, since whatever is drawn next would otherwise be placed in
  // days and panel values.
  surface->SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);
  surface->SetForeColor(graphics::PaletteColor(0));
  // Must run once and after all boxes are filled: it converts them in place, and a second pass
  // would treat window units as panel units.
  if (boxes != nullptr) ConvertBoxes(*boxes, *panel, s, v);
  return messages;
}

}  // namespace vesk
