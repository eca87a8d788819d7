/*
 * Checks how drawing a plot window lays out its plotting area: margins are chosen for the plot
 * type, turned into a coordinate scale, and the frame is drawn inside it. Most tests fill window 1
 * through UseWindow, change its settings and then call Draw, with 0 for the screen and 1 for the
 * printer. Results are read back from the shared draw cache, driver state, canvas and call log, so
 * settings must be in place before Draw runs.
 */
#include "postprocessor/driver/PlotArea.h"

#include <cmath>
#include <filesystem>
#include <iostream>

#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/state/settings.h"
#include "tests/postprocessor/driver/DriverFixture.h"

namespace vesk {
namespace {

// Elements 1 to 4 are the left, right, bottom and top edges in plot units. The cache is looked up
// on each call, so a read after a second Draw gives the new scale.
const base::Array1<double>& WindowScale() { return CurrentDrawCache().windowScale; }

// The axes span 0 to 100 across and 0 to 10 up, and margins are fractions of those spans: 0.25 *
// 100 puts the left edge at -25, and 0.35 * 10 puts the bottom at -3.5. The alternative scale
// swaps the side margins, giving -10 and 125 over the same width of 135.
TEST_F(DriverTest, DefaultMarginsGiveTheScaleAroundTheAxes) {
  UseWindow(kTimeSeries, 1);
  // The odd x value is a marker: finding it after the draw would show that a screen draw had kept
  // old overlay lines.
  AppendOverlayLine(CurrentDrawCache().overlays, -12345, 2, 3, 4);
  Draw(0);
  EXPECT_DOUBLE_EQ(WindowScale()[1], -25);
  EXPECT_DOUBLE_EQ(WindowScale()[2], 110);
  EXPECT_DOUBLE_EQ(WindowScale()[3], -3.5);
  EXPECT_DOUBLE_EQ(WindowScale()[4], 12);
  EXPECT_DOUBLE_EQ(CurrentDrawCache().windowAltScale[1], -10);
  EXPECT_DOUBLE_EQ(CurrentDrawCache().windowAltScale[2], 125);
  graphics::Surface& canvas = window->Canvas();
  EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), -25);
  EXPECT_DOUBLE_EQ(canvas.ScaleTop(), 12);
  EXPECT_DOUBLE_EQ(canvas.ScaleHeight(), -15.5);
  EXPECT_EQ(canvas.Point(0, 5), graphics::kBlack);  // the frame
  EXPECT_EQ(canvas.Point(50, 5), graphics::kWhite);
  EXPECT_EQ(CurrentDrawCache().hitBoxes.xAxisBox.MinX, 0);
  EXPECT_EQ(CurrentDrawCache().hitBoxes.xAxisBox.MaxX, 100);
  // The list was emptied: what the axes and titles recorded since stands alone.
  const OverlayList& overlay = CurrentDrawCache().overlays;
  for (int32_t i = 1; i <= overlay.windowOverlayCount; ++i) EXPECT_NE(overlay.windowOverlayElements[i].x1, -12345);
  EXPECT_EQ(driverState.values.dateAxisTitle, "Date");
}

TEST_F(DriverTest, MarginsByPlotType) {
  const struct {
    int16_t type;
    int16_t showLegend, statistics, hydrograph;
    int device;
    double left, right, top, bottom;
  } cases[] = {
      {kTimeSeries, 0, 0, 0, 0, 0.25, 0.1, 0.2, 0.35},
      {kAnimation, 1, 0, 0, 0, 0.3, 0.35, 0.2, 0.35},
      {kTimeDepth, 1, 0, 0, 1, 0.3, 0.40, 0.2, 0.35},
      {kProfile, 1, 1, 0, 0, 0.25, 0.45, 0.2, 0.35},
      {kAnimation, 0, 0, 1, 0, 0.25, 0.1, 0.2, 1.9},
  };
  plotMargins.plotMargin05 = 0.3;  // as the data folder's margins file may set it
  for (const auto& c : cases) {
    UseWindow(c.type, 1);
    PlotWindowSettings& w = portfolio.window[1];
    w.showLegend = c.showLegend;
    w.statisticsFlag = c.statistics;
    w.hydrographFlag = c.hydrograph;
    // SetPlotMargins runs here without the rest of the draw, so the main item that TakeFirstItem
    // would pick is set by hand.
    driverState.values.mainItem = 1;
    SetPlotMargins(1, c.device);
    EXPECT_DOUBLE_EQ(driverState.values.marginLeft, c.left) << c.type;
    EXPECT_DOUBLE_EQ(driverState.values.marginRight, c.right) << c.type;
    EXPECT_DOUBLE_EQ(driverState.values.marginTop, c.top) << c.type;
    EXPECT_DOUBLE_EQ(driverState.values.marginBottom, c.bottom) << c.type;
  }
}

TEST_F(DriverTest, LegendStripReplacesTheTopMargin) {
  // Two items share a legend row and an odd one takes a row of its own, so 5 items need 3 rows and
  // put the top edge at 10 + 7h.
  for (const auto& [items, rows] : {std::pair{4, 2}, {5, 3}, {6, 3}}) {
    UseWindow(kTimeSeries, items);
    portfolio.window[1].showLegend = 1;
    Draw(0);
    EXPECT_EQ(driverState.values.legendRows, rows) << items;
    // h is the height of "X" in the Scale with the ordinary top margin.
    graphics::Surface& canvas = window->Canvas();
    // Text height is measured in scale units, and Draw has left the taller legend scale on the
    // canvas. Without this reset h would come out too large.
    canvas.SetScale(-25, 12, 110, -3.5);
    const double h = std::fabs(canvas.TextHeight("X"));
    EXPECT_NEAR(WindowScale()[4], 10 + (rows + 4) * h, 1e-9) << items;
  }
}

TEST_F(DriverTest, MultiPlotAndPanelOnlyWindowsGetNoFrame) {
  UseWindow(kProfile, 1);
  portfolio.window[1].multiplotFlag = 1;
  portfolio.window[1].showLegend = 1;
  Draw(0);
  EXPECT_EQ(window->Canvas().Point(0, 5), graphics::kWhite);
  EXPECT_EQ(window->Canvas().Point(50, 10), graphics::kWhite);  // no legend outline either

  UseWindow(kAnimation, 1);
  portfolio.window[1].hydrographFlag = 2;
  Draw(0);
  EXPECT_EQ(window->Canvas().Point(0, 5), graphics::kWhite);
}

TEST_F(DriverTest, PrintedWindowHasFivePercentMoreRoomOnEachSide) {
  auto printer = graphics::Surface::ForPrinter({"/nonexistent/x.pdf", "", ""});
  printer->SetOrientation(graphics::kLandscape);
  plotDevices.printer = printer.get();
  UseWindow(kTimeSeries, 1);
  AppendOverlayLine(CurrentDrawCache().overlays, -12345, 2, 3, 4);
  Draw(1);
  // The screen scale is 135 wide and 15.5 high, so each side gains 6.75 and top and bottom gain
  // 0.775. The left edge, for example, moves from -25 to -31.75.
  EXPECT_DOUBLE_EQ(WindowScale()[1], -25 - 0.05 * 135);
  EXPECT_DOUBLE_EQ(WindowScale()[2], 110 + 0.05 * 135);
  EXPECT_DOUBLE_EQ(WindowScale()[3], -3.5 - 0.05 * 15.5);
  EXPECT_DOUBLE_EQ(WindowScale()[4], 12 + 0.05 * 15.5);
  EXPECT_DOUBLE_EQ(CurrentDrawCache().windowAltScale[1], -10 - 0.05 * 135);
  EXPECT_DOUBLE_EQ(printer->ScaleLeft(), WindowScale()[1]);
  EXPECT_EQ(CurrentDrawCache().overlays.windowOverlayCount, 1);  // printing keeps the overlay list
  // The printer is owned by this test and destroyed at its end, so the shared pointer to it must
  // be cleared first.
  plotDevices.printer = nullptr;
}

TEST_F(DriverTest, EqualAxisLimitsLayOutNoPlotArea) {
  // NaN compares unequal to everything, so a plain equality test on the limits would let the
  // second pair through. Both must still place the window but stop before plotting.
  for (auto limits : {std::pair{5.0f, 5.0f}, {0.0f, std::nanf("")}}) {
    UseWindow(kTimeSeries, 1);
    portfolio.window[1].yMin = limits.first;
    portfolio.window[1].yMax = limits.second;
    log.clear();
    Draw(0);
    EXPECT_EQ(Count(log, "HideMapHolder"), 1) << "placed";
    EXPECT_EQ(Count(log, "DrawTimeSeriesPlot(0)"), 0);
    EXPECT_EQ(programFlags.reloadData, 1);
  }
}

TEST_F(DriverTest, FramedWindowPictureForAPerson) {
  UseWindow(kTimeSeries, 5);
  portfolio.window[1].showLegend = 1;
  Draw(0);
  graphics::Surface& canvas = window->Canvas();
  canvas.SetCurrentX(0);
  canvas.SetCurrentY(10 + std::fabs(canvas.TextHeight("X")) * 2);
  canvas.Print("Legend strip of five items");
  const std::string path = "framed_window.png";
  ASSERT_TRUE(canvas.SavePng(path));
  std::cout << "framed window picture: " << std::filesystem::absolute(path) << "\n";
}

}  // namespace
}  // namespace vesk
