/*
 * Checks the wording and position of axis titles and of the criteria label. The tests of default
 * texts put values into the shared program state, call the setters and compare the window
 * settings. The tests of drawing lay out a window, empty its overlay list, call a drawing function
 * and read back the overlay elements and hit boxes. The rotated title is stored pixel by pixel, so
 * it is compared with the ink of the same text printed upright. As the inputs are globals, each
 * case has to set its state before the call.
 */
#include "postprocessor/driver/AxisTitles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Numbers.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/driver/DriverFixture.h"

namespace vesk {
namespace {

class TitlesTest : public DriverTest {
 protected:
  PlotWindowSettings& Settings() { return portfolio.window[1]; }
  OverlayList& Overlay() { return CurrentDrawCache().overlays; }
  graphics::Surface& Canvas() { return window->Canvas(); }
  // A laid-out window of the given type whose overlay list is empty again.
  void LayOut(int16_t type) {
    UseWindow(type, 1);
    // The default flags go off before the draw, so that later the titles written by the tests
    // stand instead of generated ones.
    Settings().xTitleDefault = Settings().yTitleDefault = Settings().plotTitleDefault = 0;
    Draw(0);
    // The draw itself fills the list. Emptying it lets a test count only what its own calls add.
    EmptyOverlayList(Overlay());
  }
  // The list counts from 1, so the count is also the index of the newest element. Something must
  // have been drawn since the list was emptied.
  const OverlayElement& Last() { return Overlay().windowOverlayElements[Overlay().windowOverlayCount]; }
};

TEST_F(TitlesTest, DefaultTitlesByPlotTypeRunKindConstituentAndUnits) {
  // The same constituent has a different title in each table, so the text found tells which table
  // was used.
  ConstituentTable t;
  t.w2ConstAxisTitle[7] = "Tracer (g/m3)";
  t.w2ConstAxisTitle[25] = "Elevation (m)";
  t.cmdRunConstAxisTitle[7] = "Tracer (cmd)";
  t.releaseConstAxisTitle[7] = "Tracer (release)";
  struct Case {
    int16_t type, model, variant, constituent, american, si, km, mixed, dates;
    std::string x, y;
  };
  // In the Animation rows a command-file run follows siUnits and kmDistances, while a plot-file
  // run follows americanUnitsRun: the third row expects Miles and Feet although si is 1. Mixed
  // constituents replace the table's title by a general one, as in the second Profile row.
  const std::vector<Case> cases = {
      {kAnimation, kCommandFileRun, 1, 7, 0, 0, 1, 0, 0, "Kilometers", "Elevation (Feet)"},
      {kAnimation, kCommandFileRun, 1, 7, 0, 1, 0, 0, 0, "River Mile", "Elevation (Meters)"},
      {kAnimation, kPlotFileRun, 4, 7, 1, 1, 0, 0, 0, "Miles", "Elevation (Feet)"},
      {kAnimation, kPlotFileRun, 1, 7, 0, 0, 0, 0, 0, "Kilometers", "Elevation (Meters)"},
      {kAnimation, kCommandFileRun, 1, 7, 0, 2, 2, 0, 0, "kept x", "kept y"},  // no unit rule applies
      {kProfile, kPlotFileRun, 1, 7, 0, 0, 0, 0, 0, "Tracer (g/m3)", "Elevation (Meters)"},
      {kProfile, kPlotFileRun, 1, 7, 0, 0, 0, 1, 0, "Constituent", "Elevation (Meters)"},
      {kProfile, kCommandFileRun, 1, 7, 0, 0, 0, 0, 0, "Tracer (cmd)", "Elevation (Feet)"},
      {kTimeSeries, kPlotFileRun, 1, 7, 0, 0, 0, 0, 0, "Day", "Tracer (g/m3)"},
      {kTimeSeries, kPlotFileRun, 1, 7, 0, 0, 0, 0, 1, "Year", "Tracer (g/m3)"},
      {kTimeSeries, kPlotFileRun, 2, 25, 1, 0, 0, 1, 0, "Day", "Elevation (feet)"},
      {kTimeSeries, kPlotFileRun, 1, 25, 0, 0, 0, 0, 0, "Day", "Elevation (m)"},
      {kDamReleases, kCommandFileRun, 1, 7, 0, 0, 0, 0, 0, "Day", "Tracer (release)"},
      {kTimeDepth, kPlotFileRun, 2, 7, 1, 1, 0, 0, 0, "Day", "Elevation (Feet)"},
      {kZoneVolume, kPlotFileRun, 1, 7, 0, 0, 0, 0, 0, "Day", "Tracer (g/m3)"},
      {kTraces, kCommandFileRun, 1, 7, 0, 0, 0, 0, 0, "Day", "kept y"},
  };
  for (const Case& c : cases) {
    // A full reset keeps one row's units, flags and titles from reaching the next, but it also
    // means the tables must be filled in again.
    ResetProgramState();
    builtInTables.constituents = t;
    UseWindow(c.type, 1);
    PortfolioItem& item = portfolio.item[1];
    item.itemModelType = c.model;
    item.itemFileVariant = c.variant;
    item.itemConstituent = c.constituent;
    driverState.values.mainItem = 1;
    driverState.values.americanUnitsRun = c.american;
    // No draw takes place here, so the title that goes with a date axis is supplied by hand. The
    // row with dates set to 1 expects it back.
    driverState.values.dateAxisTitle = "Year";
    programSettings.siUnits = c.si;
    programSettings.kmDistances = c.km;
    plotCommand.windowMixedConstituents[1] = c.mixed;
    Settings().timeSeriesXDates = c.dates;
    // These texts mark a title that no rule has replaced, as in the row with si and km of 2.
    Settings().xTitle = "kept x";
    Settings().yTitle = "kept y";
    SetDefaultXTitle(1);
    SetDefaultYTitle(1);
    EXPECT_EQ(Settings().xTitle, c.x) << c.type << "/" << c.model << "/" << c.constituent;
    EXPECT_EQ(Settings().yTitle, c.y) << c.type << "/" << c.model << "/" << c.constituent;
  }
  // With the flags off the user's titles stand.
  Settings().xTitleDefault = Settings().yTitleDefault = 0;
  SetDefaultXTitle(1);
  SetDefaultYTitle(1);
  EXPECT_EQ(Settings().xTitle, "Day");
}

TEST_F(TitlesTest, DateAxisLengthNamesTheDefaultXTitleOfADraw) {
  for (const auto& [days, title] : std::vector<std::pair<float, std::string>>{{2500, "Year"}, {400, "Date"}}) {
    UseWindow(kTimeSeries, 1);
    Settings().timeSeriesXDates = 1;
    // The axis runs from 91 to 2591 in the first case and from 91 to 491 in the second; the longer
    // span is named by years.
    Settings().xMin = 91, Settings().xMax = 91 + days;
    Draw(0);
    EXPECT_EQ(Settings().xTitle, title) << days;
  }
}

TEST_F(TitlesTest, DefaultCriteriaLegendFollowsTheCriteria) {
  UseWindow(kZoneVolume, 1);
  builtInTables.constituents.w2ConstName[7] = "Tracer";
  builtInTables.constituents.w2ConstName[9] = "DO";
  driverState.values.mainItem = 1;
  PlotWindowSettings& s = Settings();
  SetDefaultCriteriaLegend(1);
  EXPECT_EQ(s.criteriaLegend, "Zone");
  s.criteriaConstituent1 = 7, s.criteriaLowerBound1 = 2, s.criteriaUpperBound1 = 25.5f;
  SetDefaultCriteriaLegend(1);
  EXPECT_EQ(s.criteriaLegend, "Zone:2<Tracer<25.5");
  // Criterion 2 is left alone, and criterion 3 follows the first after a single comma with no gap
  // for it.
  s.criteriaConstituent3 = 9, s.criteriaLowerBound3 = -3, s.criteriaUpperBound3 = 0.125f;
  SetDefaultCriteriaLegend(1);
  EXPECT_EQ(s.criteriaLegend, "Zone:2<Tracer<25.5,-3<DO<0.125");
  // The user's own legend, and a command-file run, keep the legend.
  s.criteriaDefaultLegend = 0;
  s.criteriaLegend = "mine";
  SetDefaultCriteriaLegend(1);
  EXPECT_EQ(s.criteriaLegend, "mine");
  s.criteriaDefaultLegend = 1;
  portfolio.item[1].itemModelType = kCommandFileRun;
  SetDefaultCriteriaLegend(1);
  EXPECT_EQ(s.criteriaLegend, "mine");
}

TEST_F(TitlesTest, CriteriaLabelOfAZonePlotCarriesTheZonesRange) {
  LayOut(kZoneVolume);
  RunHeader& run = runs.runHeader[1];
  run.branchUpstreamSegment[1] = 2;
  run.branchDownstreamSegment[1] = 30;
  run.segmentBoundaryDistance[12] = 12.3456f;
  run.segmentBoundaryDistance[21] = 0.5f;
  PlotWindowSettings& s = Settings();
  s.criteriaLegend = "Zone";
  struct Case {
    double ds, us;
    std::string text;
  };
  // The lower end takes the boundary at its own index and the other end the boundary one further
  // on: 12 and 20 read entries 12 and 21, so 12.3456 and 0.5 become 12.35 and .5. An end at 30,
  // the branch's last segment, reads US. The whole branch, 2 to 30, gets no range, nor does a
  // start of -1.
  for (const Case& c : {Case{12, 30, "Zone Range:12.35-US"}, Case{12, 20, "Zone Range:12.35-.5"}, Case{2, 30, "Zone"},
                        Case{-1, 30, "Zone"}}) {
    s.zoneDownstreamSegment = c.ds, s.zoneUpstreamSegment = c.us;
    DrawCriteriaLabel(1, 0);
    EXPECT_EQ(Last().text, c.text) << c.ds << ".." << c.us;
  }
  EXPECT_EQ(s.cellMarkingFlag, 1);
  EXPECT_EQ(CurrentDrawCache().mainItem, 1);
  // Under yMin by two and a half heights of "X".
  EXPECT_NEAR(Last().y1, -2.5 * std::fabs(Canvas().TextHeight("X")), 1e-9);
}

TEST_F(TitlesTest, XTitleMovesDownUnderTwoRowsOfDates) {
  LayOut(kTimeSeries);
  Settings().xTitle = "Date";
  DrawXAxisTitle(1, 0);
  const double oneRow = Last().y1;
  EXPECT_EQ(Last().text, "Date");
  // Set after the layout, because the title's position is worked out anew on each call. Y grows
  // upwards here, so a lower title has the smaller y1.
  driverState.values.dateAxisTwoRows = 1;
  DrawXAxisTitle(1, 0);
  EXPECT_NEAR(oneRow - Last().y1, 1.5 * std::fabs(Canvas().TextHeight("x")), 1e-9);
  EXPECT_NEAR(CurrentDrawCache().hitBoxes.xTitleBox.MaxY, Last().y1, 1e-12);
  // A multi-plot window shows no X title.
  Settings().multiplotFlag = 1;
  const int count = Overlay().windowOverlayCount;
  DrawXAxisTitle(1, 0);
  EXPECT_EQ(Overlay().windowOverlayCount, count);
}

double PixelWidth(const graphics::Surface& s, const std::string& text) {
  // Taking the difference of two converted positions removes the origin of the scale, and the
  // absolute value makes the direction of the axis irrelevant.
  return std::fabs(s.ToPixelX(s.TextWidth(text)) - s.ToPixelX(0));
}

// The pixels of text printed upright in the canvas's font, as (column, row).
std::set<std::pair<int, int>> UprightInk(const graphics::Surface& like, const std::string& text) {
  // A fresh page prints from its top left corner, so columns and rows count from the start of the
  // text. Only pure black counts as ink, and a set makes the order of the pixels irrelevant.
  auto page = graphics::Surface::ForScreen(800, 60);
  page->SetFontName(like.FontName());
  page->SetFontSize(like.FontSize());
  page->SetFontBold(like.FontBold());
  page->SetScaleMode(graphics::ScaleMode::Pixels);
  page->SetForeColor(graphics::kBlack);
  page->Print(text);
  std::set<std::pair<int, int>> ink;
  for (int i = 0; i < 800; ++i) {
    for (int j = 0; j < 60; ++j) {
      if (page->Point(i, j) == graphics::kBlack) ink.insert({i, j});
    }
  }
  return ink;
}

TEST_F(TitlesTest, RotatedYTitleReadsUpwardsFromTheMiddleOfTheAxis) {
  LayOut(kTimeSeries);
  Settings().yTitle = "Elevation (Feet)";
  graphics::Surface& canvas = Canvas();
  // A grey pixel where the title is printed upright is not ink.
  canvas.SetScaleMode(graphics::ScaleMode::Pixels);
  canvas.PSet(1, 1, graphics::PaletteColor(8));
  const DriverValues& v = driverState.values;
  // Without the window's own scale back in place, the title would be measured and placed in
  // pixels.
  canvas.SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);
  DrawRotatedYTitle(1, 0, -5);

  const HitBox& box = CurrentDrawCache().hitBoxes.yTitleBox;
  EXPECT_NEAR(box.MinX, -5 - canvas.TextWidth("xxx"), 1e-9);
  const double x0 = canvas.ToPixelX(box.MinX), y0 = canvas.ToPixelY(box.MinY);
  // The start lies half the title's length below the middle of the axis: a title 100 pixels long
  // starts 50 pixels under the row of Y 5. The tolerance leaves room for rounding to a whole
  // pixel.
  EXPECT_NEAR(y0, canvas.ToPixelY(5) + PixelWidth(canvas, "Elevation (Feet)") / 2, 0.51);  // centred on 0..10
  std::set<std::pair<int, int>> turned;
  for (int i = 1; i <= Overlay().windowOverlayCount; ++i) {
    const OverlayElement& e = Overlay().windowOverlayElements[i];
    ASSERT_EQ(e.kind, "PIXEL");
    // Turns the title back upright: the distance above the start becomes the column and the
    // distance right of it the row. A pixel 7 above and 3 to the right becomes (7, 3).
    turned.insert({static_cast<int>(std::lround(y0 - e.y1)), static_cast<int>(std::lround(e.x1 - x0))});
  }
  EXPECT_EQ(turned, UprightInk(canvas, "Elevation (Feet)"));
  EXPECT_GT(box.MaxY, box.MinY);  // the last pixel set is above the start
}

TEST_F(TitlesTest, RotatedYTitleOfAnyLengthStaysInItsBuffer) {
  LayOut(kTimeSeries);
  Settings().yTitle = "";
  DrawRotatedYTitle(1, 0, -5);
  // An empty title adds no element and leaves a hit box of no height.
  EXPECT_EQ(Overlay().windowOverlayCount, 0);
  EXPECT_EQ(CurrentDrawCache().hitBoxes.yTitleBox.MaxY, CurrentDrawCache().hitBoxes.yTitleBox.MinY);
  // Far wider than 251 pixels: the buffer grows, and the overlay list keeps its 1500 elements.
  Settings().yTitle = std::string(80, 'W');
  DrawRotatedYTitle(1, 0, -5);
  EXPECT_GT(PixelWidth(Canvas(), Settings().yTitle), 251);
  EXPECT_GE(drawState.titlePixelBuffer.columns, PixelWidth(Canvas(), Settings().yTitle) - 1);
  // The title has more ink than the list can hold, so the list ends exactly full instead of
  // running past its last element.
  EXPECT_EQ(Overlay().windowOverlayCount, kOverlayCapacity);
}

}  // namespace
}  // namespace vesk
