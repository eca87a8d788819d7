/*
 * Draws time series curves from stored runs and checks the points, legend texts, side file lines
 * and observation marks that come out. A test builds a run with CurveRun, alters chosen records,
 * puts it on disk with Write, adds portfolio items and calls Draw, then looks at Curve, the side
 * file, the refresh count or the canvas. Curves and their keys stay in the shared draw data
 * between draws, so a later Draw may replay a curve instead of reading the file. The first two
 * tests work on a bare column profile without a run.
 */
#include "postprocessor/render/TimeSeriesPlot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/render/CurveFieldMarkers.h"
#include "postprocessor/render/TimeSeriesExtraction.h"
#include "tests/postprocessor/render/CurveFixture.h"

namespace vesk {
namespace {

using curvetest::CurveRun;

// The profile of the worked example: surface 100, layers 2 and 3 of values 10 and 20 whose tops
// lie at 100 and 98, layer 4's top (layer 3's bottom) at 95.
struct WorkedColumn {
  base::Array1<float> layerDepth{6};
  base::CellArray1<float> cells{1, 6};
  WorkedColumn() {
    const float tops[] = {102, 100, 98, 95, 90, 85};
    for (size_t k = 1; k <= 6; ++k) layerDepth[k] = tops[k - 1];
    cells(1, 2) = 10, cells(1, 3) = 20;
  }
};

// Layers 2 and 3 give one inner point apiece, at 99 and 97. The ends, surface 100 and bottom 95,
// repeat the value of the layer they lie in, so the profile is flat there.
TEST(ColumnProfileTest, TheWorkedProfileAndItsValues) {
  WorkedColumn c;
  std::vector<ColumnPoint> profile;
  BuildColumnProfile(100, 2, 3, c.layerDepth, c.cells, 1, profile);
  ASSERT_EQ(profile.size(), 4u);
  const float z[] = {100, 99, 97, 95}, v[] = {10, 10, 20, 20};
  for (size_t j = 0; j < 4; ++j) {
    EXPECT_FLOAT_EQ(profile[j].elevation, z[j]) << j;
    EXPECT_FLOAT_EQ(profile[j].value, v[j]) << j;
  }
  struct Case {
    double depthOption;
    float value;
  };
  // Depths below the surface and elevations + 5000; the surface itself gives the top layer's value,
  // above it and the bottom of the lowest layer give none.
  const Case cases[] = {{-2, 15}, {5096, 20}, {-5, kMissingValue}, {0, 10}, {5100.5, kMissingValue}, {-4.9, 20}};
  // Option -2 asks for elevation 98, midway between 99 (value 10) and 97 (value 20), hence 15.
  // Option -4.9 gives 95.1, just inside the profile, while -5 falls on its last point, 95, and
  // already counts as missing.
  for (const Case& t : cases) {
    EXPECT_FLOAT_EQ(ProfileValueAt(profile, TargetElevation(100, t.depthOption)), t.value) << t.depthOption;
  }
}

// With the layers swapped, no inner points arise: the profile is a flat piece from 100 to 98 with
// layer 3's value, so elevation 99 yields 20.
TEST(ColumnProfileTest, ABottomAboveTheTopGivesTwoPointsOfTheTopValue) {
  WorkedColumn c;
  std::vector<ColumnPoint> profile;
  BuildColumnProfile(100, 3, 2, c.layerDepth, c.cells, 1, profile);
  ASSERT_EQ(profile.size(), 2u);
  EXPECT_FLOAT_EQ(profile[1].elevation, 98);
  EXPECT_FLOAT_EQ(ProfileValueAt(profile, 99), 20);
}

class TimeSeriesPlotTest : public ::testing::Test, public curvetest::CurveTest {
 protected:
  // A negative depth is measured down from the surface, and one above 5000 is an elevation plus
  // 5000. segmentPlace is one less than the segment number in these runs: place 1 reads segment 2,
  // place 3 segment 4. The returned reference lets a test go on changing the stored item.
  PortfolioItem& AddSeries(int16_t constituent, int16_t position, double segmentPlace, double depth, int w = 1) {
    PortfolioItem& it = AddItem(kTimeSeries, constituent, position, w);
    it.itemPlotOptions[1] = 12.345;
    it.itemPlotOptions[2] = depth;
    it.itemPlotOptions[3] = segmentPlace;
    return it;
  }
  // The draw returns its messages instead of showing them, so they are shown here. As reloadData
  // ends at 0, a test that wants a stored curve checked against the file must set it to 1 before
  // the next Draw.
  void Draw(int w = 1, int device = 0) {
    driverState.cancelDrawing = 0;  // as the driver starts a curve plot
    base::ShowMessages(RenderReports(DrawTimeSeriesPlot(Area(w, device))));
    programFlags.reloadData = 0;  // as the driver leaves it
  }
};

TEST_F(TimeSeriesPlotTest, TheCurveInterpolatesEachRecordsProfileAndWritesGapsWithTheirDay) {
  // Integers sit in the float record as raw bits, hence Bits. Slot kBranches + 2 holds segment 2's
  // bottom layer; with layer 2 as the bottom, the column ends at 98, above the target 97.5.
  testsupport::PlotFileLayout run = CurveRun(5);
  // Output 3 has its bottom layer above the target: no value there.
  curvetest::RecordValue(run.outputs[2], curvetest::kBranches + 2) = curvetest::Bits(2);
  Write(run);
  AddSeries(1, 1, 1, -2.5);  // segment 2, elevation 97.5
  Draw();
  const auto curve = Curve(1);
  ASSERT_EQ(curve.size(), 5u);
  // 97.5 lies three quarters of the way from point 99 (value 10) to point 97 (value 20): 10 + 0.75
  // * 10 = 17.5.
  EXPECT_FLOAT_EQ(curve[0].second, 17.5f);
  EXPECT_FLOAT_EQ(curve[2].second, kMissingValue);
  const std::vector<std::string> lines = SideFileLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "----New Line");
  EXPECT_EQ(lines[1], " run KM: 12.345 Depth: 2.5");
  EXPECT_EQ(lines[2], " 1             17.5 ");
  EXPECT_EQ(lines[4], " 3            -9999 ") << "a gap is its own day and the missing value";
  EXPECT_TRUE(window.Canvas().SavePng("time_series.png"));
}

TEST_F(TimeSeriesPlotTest, TheRangeStartsAtTheFirstOutputAtOrAfterXMinAndStopsBeforeXMax) {
  Write(CurveRun(201, 100, 0, 12));  // every half day from day 100 to day 200
  portfolio.window[1].xMin = 99, portfolio.window[1].xMax = 101.2f;
  AddSeries(1, 1, 2, -1);
  Draw();
  const auto curve = Curve(1);
  ASSERT_EQ(curve.size(), 3u);
  EXPECT_EQ(curve[0].first, 100);
  EXPECT_EQ(curve[1].first, 100.5);
  EXPECT_EQ(curve[2].first, 101);
  portfolio.window[1].xMin = 100.2f;
  // Draw left this at 0, which would replay the stored curve from day 100. With 1 the keys are
  // compared, and the changed X minimum makes them differ.
  programFlags.reloadData = 1;
  Draw();
  EXPECT_EQ(Curve(1).front().first, 100.5) << "the first output at or after the X minimum";
}

// The elevation item takes segment 4's surface slot although the branch ends at 3; the constituent
// item at the same place gets the missing value for its points. The elevation ignores its depth
// option of -1.
TEST_F(TimeSeriesPlotTest, ElevationPlotsTheSurfaceEvenBeyondTheBranchEnd) {
  testsupport::PlotFileLayout run = CurveRun(3);
  for (auto& out : run.outputs) {
    curvetest::RecordValue(out, 1) = curvetest::Bits(3);  // the branch ends at segment 3
    curvetest::RecordValue(out, curvetest::SurfacePosition(run.leadingValues, 4)) = 99.25f;
  }
  Write(run);
  AddSeries(kElevationCode, 0, 3, -1);  // segment 4
  AddSeries(1, 1, 3, -1);
  Draw();
  for (const auto& point : Curve(1)) EXPECT_FLOAT_EQ(point.second, 99.25f);
  for (const auto& point : Curve(2)) EXPECT_FLOAT_EQ(point.second, kMissingValue) << "beyond the branch's end";
  EXPECT_EQ(TimeSeriesLegendText(PlotFrameOf(1), portfolio.item[1]), " run KM: 12.345") << "no depth text for the surface";
}

TEST_F(TimeSeriesPlotTest, CompanionsAreReadInTheMainItemsPassAndEqualTheirOwnReads) {
  testsupport::PlotFileLayout run = CurveRun(50);
  for (int n = 1; n <= 50; ++n)
    for (int s = 1; s <= 6; ++s) curvetest::Cell(run.outputs[size_t(n - 1)], 1, s, 3) = float(20 + n + s);
  Write(run);
  AddSeries(1, 1, 1, -2.5);
  AddSeries(1, 1, 3, 5096.5);  // a companion at segment 4, elevation 96.5
  AddSeries(5, 2, 1, -2.5);    // another constituent: a pass of its own
  Draw();
  // Items 1 and 2 share one pass and item 3 has its own, at two refreshes a pass. A separate read
  // of the companion would bring the count to 9.
  EXPECT_EQ(window.refreshes, 3 + 2 + 2) << "a row refresh per item, and two reads of 50 points";
  const auto companion = Curve(2);
  ASSERT_EQ(companion.size(), 50u);
  // Elevation 96.5 is below layer 3's point at 97, where the profile is flat, so layer 2 has no
  // share: record 10, segment 4 gives 34.
  EXPECT_FLOAT_EQ(companion[9].second, 20 + 10 + 4) << "its own segment, in layer 3";
  // The same item read alone in window 2.
  AddSeries(1, 1, 3, 5096.5, 2);
  portfolio.window[2] = portfolio.window[1];
  Draw(2);
  EXPECT_EQ(Curve(CurveNumber(2, 1)), companion);
}

TEST_F(TimeSeriesPlotTest, ReloadDataDecidesBetweenReplayAndTheKeysCheck) {
  Write(CurveRun(40));
  AddSeries(1, 1, 1, -2.5);
  Draw();
  const auto first = Curve(1);
  EXPECT_EQ(window.refreshes, 1 + 2) << "the legend row's refresh and two in the read";
  // A newer file (within the same second) with other values.
  testsupport::PlotFileLayout changed = CurveRun(40);
  // Layer 3 of segment 2 now holds 40, which moves the value at 97.5 to 10 + 0.75 * 30 = 32.5.
  for (auto& out : changed.outputs) curvetest::Cell(out, 1, 2, 3) = 40;
  Write(changed);
  // reloadData 0 replays the stored curve without looking at the file.
  window.refreshes = 0;
  Draw();
  EXPECT_EQ(window.refreshes, 1);
  EXPECT_EQ(Curve(1), first);
  // reloadData 1 compares the keys: the newer file is read again, an unchanged one replayed.
  programFlags.reloadData = 1;
  Draw();
  // The count runs on from the replay: 1 before, then the legend row and two in the read. The last
  // draw adds just its legend row, so nothing was read.
  EXPECT_EQ(window.refreshes, 1 + 1 + 2);
  EXPECT_FLOAT_EQ(Curve(1).front().second, 32.5f);
  programFlags.reloadData = 1;
  Draw();
  EXPECT_EQ(window.refreshes, 4 + 1);
}

TEST_F(TimeSeriesPlotTest, KeyPartsThatChangeForceARead) {
  Write(CurveRun(10));
  AddSeries(1, 1, 1, -2.5);
  Draw();
  const std::string key = sharedDrawData.curves.curveSourceKey[1][1];
  struct Case {
    const char* name;
    void (*change)();
  };
  const Case cases[] = {{"X minimum", [] { portfolio.window[1].xMin = 2; }},
                        {"depth option", [] { portfolio.item[1].itemPlotOptions[2] = -1; }},
                        {"units", [] { programSettings.siUnits = 1; }}};
  for (const Case& c : cases) {
    c.change();
    EXPECT_NE(CurveSourceKey(PlotFrameOf(1), portfolio.item[1], folder.File("run.w2p")), key) << c.name;
  }
}

// A key vouches for a complete curve. The cancelled pass stores none, for the main item or its
// companion, so the single point kept in curve 1 cannot be replayed later as if it were the whole
// curve.
TEST_F(TimeSeriesPlotTest, EscLeavesAPartialCurveWithoutKeyAndLaterReadsEmpty) {
  Write(CurveRun(50));
  AddSeries(1, 1, 1, -2.5);
  AddSeries(1, 1, 2, -2.5);  // a companion, filled in the same pass
  AddSeries(5, 2, 1, -2.5);
  window.escAtRefresh = 2;  // the legend row's refresh, then the read's first
  Draw();
  EXPECT_EQ(Curve(1).size(), 1u) << "the point being handled is kept";
  EXPECT_TRUE(Curve(2).empty()) << "read again for want of a key, and cancelled at once";
  EXPECT_TRUE(Curve(3).empty());
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(sharedDrawData.curves.curveSourceKey[1][size_t(n)].empty()) << n;
  window.escAtRefresh = 0;
  // Draw clears cancelDrawing first, so the earlier Esc does not carry over. reloadData is 0 here,
  // yet the curves are read because their keys are empty.
  Draw();
  EXPECT_EQ(Curve(1).size(), 50u) << "read again, not replayed";
  EXPECT_EQ(Curve(3).size(), 50u);
}

// The depth option picks the wording: -5 becomes Depth: 5 and 5110 becomes Elevation: 110. File
// variant 1 gives KM, 2 gives MI. Once the item has its own location and depth texts, they make up
// the whole legend, and the constituent name is gone too.
TEST_F(TimeSeriesPlotTest, LegendTexts) {
  PortfolioItem& it = AddSeries(1, 1, 1, -5);
  it.itemRunName = "base";
  it.itemFileVariant = 1;
  EXPECT_EQ(TimeSeriesLegendText(PlotFrameOf(1), portfolio.item[1]), " base KM: 12.345 Depth: 5");
  it.itemPlotOptions[2] = 5110;
  it.itemFileVariant = 2;
  EXPECT_EQ(TimeSeriesLegendText(PlotFrameOf(1), portfolio.item[1]), " base MI: 12.345 Elevation: 110");
  plotCommand.windowMixedConstituents[1] = 1;
  builtInTables.constituents.w2ConstName[1] = "Tracer";
  EXPECT_EQ(TimeSeriesLegendText(PlotFrameOf(1), portfolio.item[1]), " base MI: 12.345 Elevation: 110 Tracer");
  it.itemUseDefaultLocationText = 0;
  it.itemLocationText = "Dam";
  it.itemUseDefaultDepthText = 0;
  it.itemDepthText = "1 m";
  EXPECT_EQ(TimeSeriesLegendText(PlotFrameOf(1), portfolio.item[1]), " Dam 1 m");
}

TEST_F(TimeSeriesPlotTest, AMissingRunKeepsItsLegendRowAndTheNextItemIsDrawn) {
  Write(CurveRun(10));
  AddSeries(1, 1, 1, -2.5).itemRunName = "gone";
  // A key and a count are planted as if from an earlier draw, so that the checks for an empty key
  // and 0 points prove the failed read cleared them.
  sharedDrawData.curves.curveSourceKey[1][1] = "stale";
  sharedDrawData.curves.curvePointCount[1] = 7;
  AddSeries(1, 1, 1, -2.5);
  const RenderResult result = DrawTimeSeriesPlot(Area());
  EXPECT_TRUE(prompter.messages.empty()) << "the driver shows the message once the draw is done";
  base::ShowMessages(RenderReports(result));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].prompt.find("Fatal Error reading geometry in file: "), std::string::npos);
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(sharedDrawData.curves.curvePointCount[1], 0);
  EXPECT_TRUE(sharedDrawData.curves.curveSourceKey[1][1].empty());
  EXPECT_EQ(Curve(2).size(), 10u);
  const std::vector<std::string> lines = SideFileLines();
  EXPECT_EQ(lines[1], " gone 12.345 Depth: 2.5") << "no units: the file's kind is unknown";
  EXPECT_EQ(lines[2], "----New Line") << "the first row has no points";
}

TEST_F(TimeSeriesPlotTest, PrintedAndLegendlessDrawsWritePointLinesOnly) {
  Write(CurveRun(4));
  AddSeries(1, 1, 1, -2.5);
  portfolio.window[1].showLegend = 0;
  Draw();
  const std::vector<std::string> lines = SideFileLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], " 1             17.5 ");
}

TEST_F(TimeSeriesPlotTest, ObservationsOfTheModelInputFileMatchEveryItem) {
  Write(CurveRun(40));
  PortfolioItem& it = AddSeries(1, 1, 1, -2.5);
  it.itemPlotFieldData = 1;
  it.itemFieldDataFile = SOURCE_ROOT "/tests/postprocessor/portfolio/data/ce-qual-w2/tin_br1.npt";
  it.itemFieldDataSymbol = 3;
  it.itemPlotColor = 2, it.itemUseDefaultColor = 0;
  Draw();
  // The file's observations of days 2 to 40 (values 6 to 8 or so) are squares in the curve's colour.
  int marked = 0;
  // The curve has the same colour but starts at 17.5, above the band from 5 to 9 sampled here, so
  // the hits come from the observation marks.
  for (double day = 2; day <= 40; day += 1) {
    for (double y = 5; y <= 9; y += 0.2) marked += window.Canvas().Point(day, y) == graphics::PaletteColor(2);
  }
  EXPECT_GT(marked, 20);
}

TEST_F(TimeSeriesPlotTest, TheLineSymbolJoinsObservationsInTwoSegments) {
  Write(CurveRun(40));
  const std::string data = folder.File("obs.txt");
  std::ofstream(data) << "10 -99 0 50\n20 -99 0 70\n30 -99 0 50\n";
  PortfolioItem& it = AddSeries(1, 1, 1, -2.5);
  it.itemPlotFieldData = 1;
  it.itemFieldDataFile = data;
  it.itemFieldDataSymbol = kLineSymbol;
  it.itemUseDefaultColor = 0, it.itemPlotColor = 9;
  Draw();
  const graphics::Color blue = graphics::PaletteColor(9);
  // (15, 60) and (25, 60) are the midpoints of the two segments through (10, 50), (20, 70) and
  // (30, 50). A line closing the figure would pass through (20, 50).
  EXPECT_EQ(window.Canvas().Point(15, 60), blue);
  EXPECT_EQ(window.Canvas().Point(25, 60), blue);
  EXPECT_NE(window.Canvas().Point(20, 50), blue) << "nothing joins the first and last";
}

}  // namespace
}  // namespace vesk
