/*
 * Draws a small riverine branch through DrawCellPolygons and checks single pixels of the resulting
 * picture. SetUp fills the program-wide window, colour and run settings, and paints the surface
 * red so that an untouched pixel can be told from an erased white one. Each test then calls Draw,
 * which builds an output record and passes it on with the cell values, and compares points with
 * the level colours. A test that needs a sloping bed changes the run header before it calls Draw.
 */
#include "postprocessor/draw/CellPolygons.h"

#include <gtest/gtest.h>

#include "tests/support/NullPlotWindow.h"

#include <bit>
#include <memory>

#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

const graphics::Color kRed = graphics::Rgb(200, 0, 0);
// The blue part of 7 keeps every level apart from white, black and the red ground, and red and
// green tell one level from another.
graphics::Color Level(int i) { return graphics::Rgb(i, 255 - i, 7); }
// Keeps the integer's bit pattern instead of converting it, so Bits(3) is not 3.0f; the record
// holds integers in float slots this way.
float Bits(int value) { return std::bit_cast<float>(static_cast<int32_t>(value)); }

// A riverine branch over segments 2 and 3, each 2 units long with its centre at 1 and 3 and its bed
// at 10, four layers of 1 unit; in the record the water stands at 13 over layers 2 down to
// `bottom`, and cell (i, n) holds 10 n.
class CellPolygonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset has to come before the assignments below, which go into state shared by all the
    // tests.
    ResetProgramState();
    plotDevices.currentPlotForm = &plotWindow;
    programFlags.currentWindow = 1;
    PlotWindowSettings& s = portfolio.window[1];
    s.xMin = -0.5f, s.xMax = 4.5f, s.yMin = 5, s.yMax = 20;
    colorScale.scaleColorCount = 255;
    // With 255 levels over the range 0 to 254 that Draw passes, a value v lands on level v + 1:
    // layer 2 holds 20 and shows Level(21).
    for (int i = 1; i <= 255; ++i) colorScale.scaleColor[static_cast<size_t>(i)] = Level(i);
    portfolio.item[1].itemBranch = 1;
    RunHeader& run = runs.runHeader[1];
    run.branchCount = 1, run.segmentCount = 4, run.layerCount = 5, run.recordLeadingValues = 0;
    run.branchUpstreamSegment[1] = 2;
    // Gives boundaries 0, 2 and 4; the entry for segment 4 is the downstream edge of segment 3.
    for (int i = 2; i <= 4; ++i) run.segmentBoundaryDistance[static_cast<size_t>(i)] = 2.0f * float(i - 2);
    for (int i = 2; i <= 3; ++i) {
      run.riverSegmentKm[static_cast<size_t>(i)] = 2.0f * float(i - 2) + 1;
      run.riverSegmentElevation[static_cast<size_t>(i)] = 10;
    }
    for (int n = 1; n <= 5; ++n) run.riverLayerThickness[static_cast<size_t>(n)] = 1;
    cells.Resize(4, 5);
    for (int i = 1; i <= 4; ++i)
      for (int n = 1; n <= 5; ++n) cells(static_cast<size_t>(i), static_cast<size_t>(n)) = 10.0f * float(n);
    window = graphics::Surface::ForScreen(600, 400);
    window->SetScale(-1, 21, 5, 4);
    window->Box(-1, 4, 5, 21, kRed, true);
  }

  OutputRecord Record(int bottom) {
    OutputRecord r;
    r.topLayer = 2;
    r.values[1] = Bits(3);
    for (size_t s = 1; s <= 4; ++s) {
      r.values[1 + s] = Bits(bottom);
      r.values[7 + s] = 13;
      r.values[11 + s] = Bits(2);
    }
    return r;
  }

  void Draw(int device, bool grid, int bottom = 3) {
    DrawCellPolygons(PlotFrameOf(1), *window, 1, device, Record(bottom), 0, 254, cells, grid, 20);
  }

  base::CellArray1<float> cells;
  std::unique_ptr<graphics::Surface> window;
  // The plot window drawn, whose draw cache the frames lend.
  testsupport::NullPlotWindow plotWindow{600, 400};
};

TEST_F(CellPolygonsTest, AFlatBedStacksUprightBoxesFilledDownToTheLowestWetLayer) {
  Draw(0, false);
  // Counted up from the bed at 10, layer 4 spans 10 to 11, layer 3 spans 11 to 12 and layer 2
  // spans 12 to 13, where the water ends.
  EXPECT_EQ(window->Point(1, 12.5), Level(21)) << "layer 2 up to the surface";
  EXPECT_EQ(window->Point(3, 11.5), Level(31)) << "layer 3";
  EXPECT_EQ(window->Point(1, 10.5), graphics::kWhite) << "layer 4 lies below the lowest wet layer";
  EXPECT_EQ(window->Point(1, 13.5), graphics::kWhite) << "erased above the water";
  EXPECT_EQ(window->Point(-0.5, 15), graphics::kBlack) << "framed";
  // The draw also leaves its last segment in the shared cache; the branch ends at segment 3
  // although the run counts 4.
  EXPECT_EQ(sharedDrawData.sections.frame.windowLastSegment[1], 3);
}

TEST_F(CellPolygonsTest, WithTheGridEveryCellIsOutlinedFilledOrNot) {
  Draw(0, true);
  EXPECT_EQ(window->Point(1, 10), graphics::kBlack) << "the bed under layer 4";
  EXPECT_EQ(window->Point(1, 11), graphics::kBlack);
  EXPECT_EQ(window->Point(1, 10.5), graphics::kWhite) << "outlined, not filled";
  EXPECT_EQ(window->Point(1, 11.5), Level(31));
}

TEST_F(CellPolygonsTest, ThePrinterGetsNoEraseBoxAndNoFrame) {
  Draw(1, false);
  // Red here means the pixel was left alone, where the same points on the screen turn white or
  // black.
  EXPECT_EQ(window->Point(1, 10.5), kRed);
  EXPECT_EQ(window->Point(1, 13.5), kRed);
  EXPECT_EQ(window->Point(-0.5, 15), kRed);
  EXPECT_EQ(window->Point(3, 11.5), Level(31));
}

TEST_F(CellPolygonsTest, APositiveSlopeLiftsTheDownstreamCorner) {
  // A slope of 1 per thousand: over 2 units the bed rises 1000 x 2 x sin(a) = 2 (from 9 to 11).
  runs.runHeader[1].riverSegmentValue[2] = 1;
  Draw(0, false, 4);
  // On a flat bed 9.5 would lie under the bed and 10.6 inside layer 4, so these two points tell
  // the tilted polygon from an upright box.
  EXPECT_EQ(window->Point(0.1, 9.5), Level(41)) << "layer 4 above the low left corner";
  EXPECT_EQ(window->Point(1.9, 10.6), graphics::kWhite) << "below the high right corner";
  EXPECT_EQ(window->Point(1.9, 11.5), Level(41));
  EXPECT_TRUE(window->SavePng("section_riverine.png"));
}

}  // namespace
}  // namespace vesk
