#include "postprocessor/draw/SectionCells.h"

#include <gtest/gtest.h>

#include "tests/support/NullPlotWindow.h"

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

// Level i of the test scale is Rgb(i, 255 - i, 7): every level its own colour.
graphics::Color Level(int i) { return graphics::Rgb(i, 255 - i, 7); }

// A window of 2 pixels per unit over X 0..200 and Y 0..100, filled with the back colour, whose
// section the tests fill as the Animation renderer does: record top layer 1, cells of 10 units
// from the surface at 100.
class SectionCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    plotDevices.currentPlotForm = &plotWindow;
    programFlags.currentWindow = 1;
    PlotWindowSettings& s = portfolio.window[1];
    s.xMin = 0, s.xMax = 200, s.yMin = 0, s.yMax = 100;
    colorScale.scaleColorCount = 255;
    for (int i = 1; i <= 255; ++i) colorScale.scaleColor[static_cast<size_t>(i)] = Level(i);
    window = graphics::Surface::ForScreen(400, 200);
    window->SetScale(0, 100, 200, 0);
  }

  // Column i from x left to right with `values` in cells 1.. of 10 units each.
  void Column(int i, float left, float right, const std::vector<float>& values, float surface = 100) {
    SectionFrameState& f = sharedDrawData.sections.frame;
    const size_t si = static_cast<size_t>(i);
    f.segmentEdgeDistance[si] = left;
    f.segmentEdgeDistance[si + 1] = right;
    f.segmentTopLayer[si] = 1;
    f.segmentCellCount[si] = static_cast<int16_t>(values.size());
    f.segmentWetCells[si] = static_cast<int16_t>(values.size());
    f.windowSurfaceElevation(1, si) = f.prevWindowSurfaceElevation(1, si) = surface;
    const float bottom = surface - 10.0f * static_cast<float>(values.size());
    f.windowBottomElevation(1, si) = f.prevWindowBottomElevation(1, si) = bottom;
    for (size_t k = 1; k <= values.size(); ++k) {
      sharedDrawData.sections.cells.cellValues(si, k) = values[k - 1];
      sharedDrawData.sections.cells.cellInterfaceDepths(si, k) = 10.0f * static_cast<float>(k);
      f.wetLayerIndex[k] = static_cast<int16_t>(k);
    }
  }

  // The colour runs met along row y strictly inside x from..to.
  std::vector<graphics::Color> Runs(double y, double from, double to) {
    const int row = static_cast<int>(std::lround(window->ToPixelY(y)));
    const int a = static_cast<int>(std::lround(window->ToPixelX(from))) + 1;
    const int b = static_cast<int>(std::lround(window->ToPixelX(to))) - 1;
    window->SetScaleMode(graphics::ScaleMode::Pixels);
    std::vector<graphics::Color> runs;
    for (int x = a; x <= b; ++x) {
      const graphics::Color c = window->Point(x, row);
      if (runs.empty() || runs.back() != c) runs.push_back(c);
    }
    window->SetScale(0, 100, 200, 0);
    return runs;
  }

  std::unique_ptr<graphics::Surface> window;
  // The plot window drawn, whose draw cache the frames lend.
  testsupport::NullPlotWindow plotWindow{400, 200};
};

TEST_F(SectionCellsTest, HorizontalSmoothingPaintsFourSixOrTenStepsAndSuperSmoothTheColumnsPixels) {
  // Values 0, 10, 20 on a scale whose level offset is ten times the value: the middle column runs
  // from 50 to 150 levels, so every step takes a level of its own.
  struct Case {
    int16_t smoothing;
    int16_t superSmooth;
    size_t steps;
  };
  for (const Case c : {Case{1, 0, 4}, Case{2, 0, 6}, Case{3, 0, 10}, Case{3, 1, 39}}) {
    SCOPED_TRACE(c.smoothing * 10 + c.superSmooth);
    SetUp();
    portfolio.window[1].horizontalSmoothing = c.smoothing;
    sharedDrawData.sections.windows.superSmooth = c.superSmooth;
    Column(1, 0, 20, {0});
    Column(2, 20, 40, {10});
    Column(3, 40, 60, {20});
    DrawSectionCells(PlotFrameOf(1), *window, 1, 1, 3, 0, 25.4, 1, 7);
    // A super-smooth column of 40 pixels has 40 steps of one pixel; the first is covered by the
    // upstream column's edge.
    EXPECT_EQ(Runs(95, 20, 40).size(), c.steps);
  }
}

TEST_F(SectionCellsTest, FiveFoldVerticalPartBlendsTowardsTheCellAbove) {
  // d = 1, 2, 4 and values 10, 20, 40: part 1 of cell 3 spans depths 2.0 to 2.4, centres 1.5 and 3.
  Column(1, 0, 20, {10, 20, 40});
  sharedDrawData.sections.cells.cellInterfaceDepths(1, 1) = 1;
  sharedDrawData.sections.cells.cellInterfaceDepths(1, 2) = 2;
  sharedDrawData.sections.cells.cellInterfaceDepths(1, 3) = 4;
  const CellPart part = SubdivideCellVertically(PlotFrameOf(1), 1, 3, 5, 1, 100, 1);
  EXPECT_NEAR(part.value, 29.3333, 1e-3);  // (40 x 0.7 + 20 x 0.8) / 1.5
  EXPECT_FLOAT_EQ(part.top, 98.0f);
  EXPECT_FLOAT_EQ(part.bottom, 97.6f);
  // Three parts of a column of one cell all take its value and span surface to bottom.
  Column(2, 20, 40, {5});
  EXPECT_EQ(SubdivideCellVertically(PlotFrameOf(1), 2, 1, 3, 1, 100, 1).value, 5);
  EXPECT_EQ(SubdivideCellVertically(PlotFrameOf(1), 2, 1, 3, 3, 100, 1).value, 5);
  EXPECT_FLOAT_EQ(SubdivideCellVertically(PlotFrameOf(1), 2, 1, 3, 3, 100, 1).bottom, 90.0f);
}

TEST_F(SectionCellsTest, CellsOfNoThicknessKeepTheirOwnValue) {
  Column(1, 0, 20, {10, 20, 40});
  sharedDrawData.sections.cells.cellInterfaceDepths(1, 1) = 2;
  sharedDrawData.sections.cells.cellInterfaceDepths(1, 2) = 2;
  sharedDrawData.sections.cells.cellInterfaceDepths(1, 3) = 2;
  const CellPart part = SubdivideCellVertically(PlotFrameOf(1), 1, 2, 3, 1, 100, 1);
  EXPECT_FALSE(std::isnan(part.value));
  EXPECT_EQ(part.value, 20);
}

TEST_F(SectionCellsTest, ABarrierStopsBlendingOnlyForItsLayers) {
  runs.runHeader[1].barrierCount = 1;
  runs.runHeader[1].barrierSegment[1] = 12;
  runs.runHeader[1].barrierTopLayer[1] = 3;
  runs.runHeader[1].barrierBottomLayer[1] = 5;
  portfolio.window[1].horizontalSmoothing = 3;
  Column(11, 20, 40, {0, 0, 0, 0, 0, 0});
  Column(12, 40, 60, {100, 100, 100, 100, 100, 100});
  DrawSectionCells(PlotFrameOf(1), *window, 1, 11, 12, 0, 254, 1, 7);
  EXPECT_EQ(Runs(65, 40, 60).size(), 1u) << "layer 4 of column 12 is one box";
  EXPECT_EQ(Runs(65, 20, 40).size(), 1u) << "layer 4 of column 11 is one box";
  EXPECT_GT(Runs(45, 40, 60).size(), 1u) << "layer 6 of column 12 blends with column 11";
  EXPECT_GT(Runs(45, 20, 40).size(), 1u);
}

// Columns of equal values are painted part box by part box, runs of them as one box: each column
// still from its own surface down to its own bottom, and a damaged cell whose lower face lies
// above its upper one leaves the cells above it whole.
TEST_F(SectionCellsTest, BoxesOfEqualPartsKeepEachColumnsOwnRows) {
  const graphics::Color white = graphics::kWhite;
  portfolio.window[1].horizontalSmoothing = 1;
  portfolio.window[1].verticalSmoothing = 3;
  Column(1, 0, 20, {30, 30}, 100);
  Column(2, 20, 40, {30, 30}, 90);
  DrawSectionCells(PlotFrameOf(1), *window, 1, 1, 2, 0, 254, 1, 7);
  const graphics::Color level = window->Point(10, 85);
  EXPECT_NE(level, white);
  EXPECT_EQ(window->Point(10, 95), level) << "column 1 below its surface at 100";
  EXPECT_EQ(window->Point(10, 75), white) << "column 1 ends at 80";
  EXPECT_EQ(window->Point(30, 95), white) << "column 2 starts at 90";
  EXPECT_EQ(window->Point(30, 75), level);

  SetUp();
  portfolio.window[1].horizontalSmoothing = 1;
  portfolio.window[1].verticalSmoothing = 3;
  Column(1, 0, 20, {30, 30, 30});
  sharedDrawData.sections.cells.cellInterfaceDepths(1, 3) = 15;
  DrawSectionCells(PlotFrameOf(1), *window, 1, 1, 1, 0, 254, 1, 7);
  for (const double y : {99.0, 90.0, 80.5, 80.0}) EXPECT_NE(window->Point(10, y), white) << y;
}

TEST_F(SectionCellsTest, SmoothedStepsBeyondTheScaleTakeItsEndLevels) {
  portfolio.window[1].horizontalSmoothing = 3;
  Column(1, 0, 20, {-100});
  Column(2, 20, 40, {-50});
  Column(3, 40, 60, {1000});
  DrawSectionCells(PlotFrameOf(1), *window, 1, 1, 3, 0, 254, 1, 7);
  const std::vector<graphics::Color> runs = Runs(95, 20, 40);
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs.front(), Level(1));
  EXPECT_EQ(runs.back(), Level(255));
}

TEST_F(SectionCellsTest, EqualScaleLimitsGiveEachStepTheLevelOfItsValue) {
  portfolio.window[1].horizontalSmoothing = 1;
  Column(1, 0, 20, {0});
  Column(2, 20, 40, {10});
  Column(3, 40, 60, {20});
  DrawSectionCells(PlotFrameOf(1), *window, 1, 1, 3, 10, 10, 1, 7);
  // On a scale of no range values at or below the limit take the top level, values above level 1.
  const std::vector<graphics::Color> runs = Runs(95, 20, 40);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs.front(), Level(255));
  EXPECT_EQ(runs.back(), Level(1));
}

TEST_F(SectionCellsTest, AFallingSurfaceErasesOnlyTheLostWater) {
  const graphics::Color red = graphics::Rgb(200, 0, 0);
  window->Box(0, 0, 200, 100, red, true);
  portfolio.window[1].horizontalSmoothing = 1;
  for (int i = 1; i <= 40; ++i) Column(i, 5.0f * float(i - 1), 5.0f * float(i), {}, 80);
  sharedDrawData.sections.frame.windowLastSegment[1] = 40;
  sharedDrawData.sections.frame.windowSurfaceElevation(1, 37) = 70;
  DrawSectionCells(PlotFrameOf(1), *window, 1, 1, 37, 0, 254, 1, 7);
  auto at = [&](double x, double y) { return window->Point(x, y); };
  for (double x : {187.5, 192.5, 197.5}) {
    EXPECT_EQ(at(x, 1), graphics::kWhite) << x;
    EXPECT_EQ(at(x, 79), graphics::kWhite) << x;
    EXPECT_EQ(at(x, 85), red) << "above the previous surface stays " << x;
  }
  EXPECT_EQ(at(182.5, 75), graphics::kWhite) << "the band lost by column 37";
  EXPECT_EQ(at(182.5, 65), red);
  EXPECT_EQ(at(177.5, 75), red) << "column 36 did not fall";
  EXPECT_EQ(sharedDrawData.sections.frame.windowLastSegment[1], 37);
  EXPECT_EQ(sharedDrawData.sections.frame.prevWindowSurfaceElevation(1, 37), 70);
}

TEST_F(SectionCellsTest, SmoothedSectionsAsPictures) {
  // Pictures for a reviewer: a blended and a banded section, smoothed 3 x 7x.
  portfolio.window[1].horizontalSmoothing = 3;
  portfolio.window[1].verticalSmoothing = 3;
  for (int i = 1; i <= 20; ++i) {
    std::vector<float> values;
    for (int k = 1; k <= 8; ++k) values.push_back(static_cast<float>(25 * k + 6 * i));
    Column(i, 10.0f * float(i - 1), 10.0f * float(i), values, 100 - 0.2f * float(i));
  }
  DrawSectionCells(PlotFrameOf(1), *window, 1, 1, 20, 0, 254, 1, 7);
  EXPECT_TRUE(window->SavePng("section_blended_smoothed.png"));
  PlotWindowSettings& s = portfolio.window[1];
  s.colorType = 1;
  for (int b = 1; b <= 5; ++b) {
    s.bandActive[static_cast<size_t>(b)] = 1;
    s.bandValue[static_cast<size_t>(b)] = static_cast<float>(40 * b);
    s.bandColor[static_cast<size_t>(b)] = static_cast<int16_t>(8 + b);
  }
  s.bandValue[kBandBreaks] = 200;
  s.bandColor[kBandColors] = 12;
  for (int c = 0; c < kCategoryColorCells; ++c) programSettings.categoryColors[static_cast<size_t>(c)] = graphics::PaletteColor(c);
  window->Cls();
  for (int i = 1; i <= 20; ++i) sharedDrawData.sections.frame.prevWindowSurfaceElevation(1, static_cast<size_t>(i)) = 100;
  DrawSectionCells(PlotFrameOf(1), *window, 1, 1, 20, 0, 254, 1, 7);
  EXPECT_TRUE(window->SavePng("section_banded_smoothed.png"));
  std::set<graphics::Color> colours;
  for (double y = 30; y < 95; y += 5) colours.insert(window->Point(105, y));
  EXPECT_GE(colours.size(), 3u);
}

}  // namespace
}  // namespace vesk
