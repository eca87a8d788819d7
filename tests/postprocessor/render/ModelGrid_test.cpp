/*
 * Checks which cells of an animation frame get a grid outline, by probing canvas pixels where an
 * edge should or should not be. Each test writes a run, some after altering its records, and draws
 * over it. The pixel helpers turn a segment and cell number into a point on an edge or inside the
 * cell. The tests also cover the runs that get no grid, and how a corrupt record stops the
 * animation.
 */
#include "postprocessor/render/ModelGrid.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/base/Prompt.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/render/OverlayFixture.h"

namespace vesk {
namespace {

class GridTest : public ::testing::Test, public testsupport::OverlayFixture {
 protected:
  // Drawn and reported as the driver does.
  void Draw() { base::ShowMessages(RenderReports(DrawModelGrid(Area()))); }
  // An outline runs along the lower edge of cell n of segment s, and along the column's
  // upstream face at the height of cell n.
  bool LowerEdge(int s, int n) { return At(CentreX(s), 95 - 5 * n) == graphics::kBlack; }
  // The probe is at mid-height of the cell, away from the horizontal edges, so it can be black
  // from the upstream face alone.
  bool Face(int s, int n) { return At(E(s), CentreY(n)) == graphics::kBlack; }
  bool Inside(int s, int n) { return At(CentreX(s), CentreY(n)) == graphics::kBlack; }
  // Sets a per-segment integer of every time record: 0 the bottom layer, 1 the top layer.
  void SetSegmentLayer(int s, int which, int layer) {
    // The change is applied while the run is written, so this must be called before WriteRun. A
    // second call replaces the first.
    change = [s, which, layer](testsupport::PlotFileLayout& layout) {
      const int nb = 1, ns = testsupport::kSectionSegments, lv = layout.leadingValues;
      // These are indexes from 0 into the time record. The bottom layer of segment 6 is at 1 + 6 -
      // 1 = 6; the top layers come after the leading values and two further blocks of one value
      // per segment.
      const int at = which == 0 ? nb + s - 1 : 2 + lv + 2 * ns + nb + s - 1;
      // The record keeps integers as raw bits in its float values, so a plain conversion to float
      // would store the wrong pattern.
      for (auto& out : layout.outputs) out.time.values[size_t(at)] = std::bit_cast<float>(int32_t{layer});
    };
  }

  base::ScriptedPrompter prompter;
};

TEST_F(GridTest, EveryWetCellOfTheBranchIsOutlined) {
  WriteRun();
  Draw();
  for (int s = 2; s <= 9; ++s)
    for (int n = 1; n <= 9; ++n) {
      EXPECT_TRUE(LowerEdge(s, n)) << s << " " << n;
      EXPECT_TRUE(Face(s, n)) << s << " " << n;
      EXPECT_FALSE(Inside(s, n)) << "the cells keep their colour";
    }
  EXPECT_TRUE(At(CentreX(5), 95) == graphics::kBlack) << "the first cell reaches up to the surface";
  // Cell 9 ends at 50; a tenth cell would have its lower edge at 45.
  EXPECT_FALSE(At(CentreX(5), 45) == graphics::kBlack) << "nothing below the bottom layer";
  EXPECT_FLOAT_EQ(sharedDrawData.sections.cells.cellValues(5, 1), 2.0f) << "the item's constituent: layer numbers";
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(GridTest, SegmentsStraddlingAnEdgeAndCellsBeyondTheAxisAreLeftOut) {
  WriteRun();
  PlotWindowSettings& s = portfolio.window[1];
  // Half of segment 2 is still in view, yet the whole segment must be left out.
  s.xMin = static_cast<float>(CentreX(2));  // segment 2 straddles xMin
  s.yMin = 62;                                // cell 7 reaches down to 60
  Draw();
  EXPECT_FALSE(LowerEdge(2, 3));
  // This point is in the visible half of segment 2, on the lower edge of cell 3 at 95 - 15 = 80.
  EXPECT_FALSE(At(CentreX(2) + Segment() / 4, 80) == graphics::kBlack);
  EXPECT_TRUE(LowerEdge(3, 6));
  EXPECT_FALSE(LowerEdge(3, 7)) << "a cell below yMin is not outlined";
  EXPECT_FALSE(Face(3, 7));
}

TEST_F(GridTest, ASegmentWhoseTopLayerLiesDeeperStartsWithACellUpToTheSurface) {
  // Layer k is cell k - 1, so the first outline spans cells 1 to 3, from 95 down to 80, with no
  // edges at 90 and 85.
  SetSegmentLayer(5, 1, 4);  // layers 2 and 3 of segment 5 are not its own
  WriteRun();
  Draw();
  EXPECT_FALSE(LowerEdge(5, 1));
  EXPECT_FALSE(LowerEdge(5, 2));
  EXPECT_TRUE(LowerEdge(5, 3)) << "one outline from the surface down to layer 4's bottom";
  EXPECT_TRUE(Face(5, 1));
  EXPECT_TRUE(At(CentreX(5), 95) == graphics::kBlack);
  EXPECT_TRUE(LowerEdge(4, 1));
}

TEST_F(GridTest, ADryColumnHasNoOutline) {
  // A bottom layer of 1 lies above the top layer 2, which makes the column dry.
  SetSegmentLayer(6, 0, 1);
  WriteRun();
  Draw();
  // The cell count is 1 even here, so it does not tell a dry column from a wet one.
  EXPECT_EQ(sharedDrawData.sections.frame.segmentCellCount[6], 1);
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(LowerEdge(6, n)) << n;
  EXPECT_TRUE(LowerEdge(7, 1));
}

TEST_F(GridTest, RiverAndCommandFileRunsAndOtherPlotTypesGetNoGrid) {
  WriteRun();
  struct Case {
    const char* name;
    int16_t modelType, variant, plotType;
  };
  // Each case departs in one field from a plain plot-file animation, and all three fields are set
  // anew each time.
  const Case cases[] = {{"river run", kPlotFileRun, kVariantRiverine, kAnimation},
                        {"command-file run", kCommandFileRun, kVariantPlain, kAnimation},
                        {"not an animation", kPlotFileRun, kVariantPlain, kTimeDepth}};
  for (const Case& c : cases) {
    PortfolioItem& it = portfolio.item[1];
    it.itemModelType = c.modelType, it.itemFileVariant = c.variant, it.itemPlotType = c.plotType;
    startup.animationRunning = 1;
    Draw();
    EXPECT_FALSE(LowerEdge(5, 3)) << c.name;
    // Leaving out the grid is no failure, so the animation keeps running, unlike after a corrupt
    // record.
    EXPECT_EQ(startup.animationRunning, 1) << c.name;
  }
}

TEST_F(GridTest, ARecordBeyondTheGridStopsTheAnimationAndSaysSo) {
  change = [](testsupport::PlotFileLayout& layout) {
    // Segment 900 lies far outside the grid. Output 1 is the one the window shows, so changing
    // that record is enough.
    layout.outputs[0].time.values[0] = std::bit_cast<float>(int32_t{900});  // the branch's last segment
  };
  WriteRun();
  startup.animationRunning = 1;
  Draw();
  EXPECT_EQ(startup.animationRunning, 0);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].prompt.find("File may be corrupt."), std::string::npos);
  EXPECT_FALSE(LowerEdge(5, 3));
}

}  // namespace
}  // namespace vesk
