/*
 * Draws velocity arrows over a section plot and checks them by reading pixels back. The horizontal
 * and vertical functions give a speed for a segment and layer; WriteRun puts them into a run file,
 * Draw reads that file and draws, and At samples the canvas in axis units. Changed speeds
 * therefore need a new WriteRun, and a cleared canvas where old arrows would disturb a check. The
 * tests cover arrow length and direction, colour over dark cells, cutting at the edges, dry
 * columns, and the wiping and redrawing around the section.
 */
#include "postprocessor/render/VelocityVectors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/forms/Screen.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/render/AnimationPlot.h"
#include "postprocessor/render/ColorLegend.h"
#include "postprocessor/render/ModelGrid.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/render/OverlayFixture.h"

namespace vesk {
namespace {

const graphics::Color kLightGrey = graphics::Rgb(192, 192, 192);

class VectorsTest : public ::testing::Test, public testsupport::OverlayFixture {
 protected:
  void Draw(int device = 0) { DrawVelocityVectors(Area(device)); }
  // Paints the cells of segment s (all of its wet layers) in one colour, as the section painter
  // would have.
  void PaintColumn(int s, graphics::Color colour) { window.Canvas().Box(E(s), 95, E(s + 1), 50, colour, true); }
  // Fills the 255 levels with distinct colours, so a colour read from the canvas matches one level
  // at most. The shown colours are derived from the same entries, which keeps the two tables in
  // step.
  void UseLevels() {
    colorScale.scaleColorCount = 255;
    for (size_t i = 1; i <= 255; ++i) {
      colorScale.scaleColor[i] = graphics::Rgb(int(i), 255 - int(i), 7);
      colorScale.scaleShownColor[i] =
          static_cast<graphics::Color>(forms::Screen::ShownColor(static_cast<uint32_t>(colorScale.scaleColor[i])));
    }
  }
};

TEST_F(VectorsTest, EachWetCellGetsAnArrowFromItsCentreOfATwentiethOfTheAxisPerSpeedFactor) {
  horizontal = [](int, int) { return 0.1f; };  // the speed factor: towards smaller x
  WriteRun();
  Draw();
  // The axis spans eight segments, so an arrow is 8 / 20 = 0.4 of a segment long. It stays inside
  // its own cell, and the right neighbour's tip, 0.6 of a segment from this centre, leaves the
  // point beyond the tail clear.
  const double seg = Segment(), length = (E(10) - E(2)) / 20;
  for (int s : {2, 5, 9})
    for (int n : {1, 5, 9}) {
      SCOPED_TRACE(testing::Message() << "segment " << s << " cell " << n);
      const double xc = CentreX(s), yc = CentreY(n);
      EXPECT_EQ(At(xc - length / 2, yc), graphics::kBlack);
      EXPECT_EQ(At(xc - length + seg / 100, yc), graphics::kBlack) << "the tip";
      EXPECT_EQ(At(xc + length / 2, yc), graphics::kWhite) << "nothing beyond the tail";
      EXPECT_EQ(At(xc, yc), graphics::kWhite) << "the centre keeps the colour it had";
    }
  EXPECT_EQ(sharedDrawData.sections.frame.segmentCellCount[5], 9);
  EXPECT_FLOAT_EQ(sharedDrawData.sections.cells.cellValues(5, 1), 0.1f);

  // A positive vertical velocity points down.
  horizontal = [](int, int) { return 0.0f; };
  // This is the vertical speed factor: on a y axis of 60 it gives an arrow of 60 / 20 = 3 units,
  // sampled halfway at 1.5.
  vertical = [](int, int) { return 0.001f; };
  window.Canvas().Cls();
  WriteRun();
  Draw();
  const double xc = CentreX(4), yc = CentreY(3), drop = 60.0 / 20;
  EXPECT_EQ(At(xc, yc - drop / 2), graphics::kBlack);
  EXPECT_EQ(At(xc, yc + drop / 2), graphics::kWhite);
  EXPECT_FLOAT_EQ(sharedDrawData.sections.cells.cellValuesAux(4, 3), 0.001f);
}

TEST_F(VectorsTest, ArrowsOverTheDarkestTenthOfTheScaleAreLightGreyOnTheWindowOnly) {
  horizontal = [](int, int) { return 0.1f; };
  WriteRun();
  UseLevels();
  struct Column {
    int s;
    graphics::Color paint, arrow;
  };
  // A tenth of 255 levels is 25.5, so level 25 still gets a light grey arrow and level 26 a black
  // one. Magenta cannot match, since the levels have a blue part of 7.
  const Column columns[] = {{3, colorScale.scaleColor[25], kLightGrey},
                            {5, colorScale.scaleColor[26], graphics::kBlack},
                            {7, graphics::Rgb(255, 0, 255), graphics::kBlack}};  // matches no level
  for (const Column& c : columns) PaintColumn(c.s, c.paint);
  // A screen surface plays the printer, because its pixels can be read back; device 1 is what
  // makes the draw a printed one. It has the window's scale, so the same coordinates can be
  // sampled on both.
  auto printer = graphics::Surface::ForScreen(900, 600);
  printer->SetScale(CurrentDrawCache().windowScale[1], 105, CurrentDrawCache().windowScale[2], 35);
  const double shaft = (E(10) - E(2)) / 40;
  Draw();
  DrawVelocityVectors(AreaOn(*printer, 1));
  for (const Column& c : columns) {
    SCOPED_TRACE(c.s);
    const double xc = CentreX(c.s), yc = CentreY(4);
    EXPECT_EQ(At(xc - shaft, yc), c.arrow);
    EXPECT_EQ(At(xc, yc), c.paint) << "the centre is set back to the cell's colour";
    EXPECT_EQ(printer->Point(xc - shaft, yc), graphics::kBlack) << "printed arrows are black";
  }
  EXPECT_EQ(printer->Point(E(2) - Segment() / 2, 70), graphics::kWhite);
}

TEST_F(VectorsTest, ArrowsLeavingTheBranchOrTheAxisAreCutThereWithoutAHead) {
  // xMin lies half a segment before the branch's first edge; the cell of segment 2, layer 4 gets
  // a tip far beyond xMin, then one between xMin and the edge.
  struct Case {
    const char* name;
    float speed;
    double cutAt, blackAt, whiteAt;  // in segments from E(2)
  };
  // The axis from xMin is 8.5 segments long, so a speed of 0.1 gives 8.5 / 20 = 0.425 of a
  // segment. Speed 3 gives 12.75 and is cut at xMin, half a segment before the edge. Speed 0.17647
  // gives 0.75: from the centre at 0.5 the tip would lie at -0.25, short of xMin, and the line is
  // cut at the branch's edge, 0, instead.
  const Case cases[] = {{"beyond xMin", 3.0f, -0.5, -0.25, -0.75}, {"short of xMin", 0.17647f, 0, 0.25, -0.125}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.Canvas().Cls();
    horizontal = [&c](int s, int k) { return s == 2 && k == 4 ? c.speed : 0.0f; };
    WriteRun();
    portfolio.window[1].xMin = static_cast<float>(E(2) - Segment() / 2);
    Draw();
    const double yc = CentreY(3);
    EXPECT_EQ(At(E(2) + c.blackAt * Segment(), yc), graphics::kBlack);
    EXPECT_NE(At(E(2) + c.whiteAt * Segment(), yc), graphics::kBlack);
    // No barbs beside the cut end, where a head would turn back towards the tail.
    graphics::Surface& canvas = window.Canvas();
    const int endX = static_cast<int>(std::lround(canvas.ToPixelX(E(2) + c.cutAt * Segment())));
    const int row = static_cast<int>(std::lround(canvas.ToPixelY(yc)));
    canvas.SetScaleMode(graphics::ScaleMode::Pixels);
    int barbs = 0;
    // The arrow points left, so barbs would lie to the right of its end, above and below the
    // shaft. Row offset 0 is left out because the shaft itself is black there.
    for (int dx = 1; dx <= 6; ++dx)
      for (int dy : {-4, -3, -2, -1, 1, 2, 3, 4}) barbs += canvas.Point(endX + dx, row + dy) == graphics::kBlack ? 1 : 0;
    EXPECT_EQ(barbs, 0);
  }
}

TEST_F(VectorsTest, SpeedFactorsOfZeroOrNotANumberGiveTheirComponentNoLength) {
  horizontal = [](int, int) { return 1.0f; };
  vertical = [](int, int) { return 0.001f; };
  WriteRun();
  // The speed is divided by the factor. Zero and not-a-number have no usable quotient, and
  // infinity yields a length of 0; the vertical component must come through unchanged in each
  // case.
  for (float factor : {0.0f, std::nanf(""), INFINITY}) {
    SCOPED_TRACE(factor);
    window.Canvas().Cls();
    portfolio.window[1].xScalingFactor = factor;
    Draw();
    const double xc = CentreX(5), yc = CentreY(3);
    EXPECT_EQ(At(xc, yc - 1.5), graphics::kBlack) << "the vertical component";
    EXPECT_EQ(At(xc - Segment() / 5, yc), graphics::kWhite) << "no horizontal one";
  }
}

TEST_F(VectorsTest, ADryColumnGetsNoArrow) {
  // Segment 6 would point left over its whole width, segment 7 right into segment 8.
  horizontal = [](int s, int) { return s == 6 ? 0.3f : s == 7 ? -0.3f : 0.0f; };
  // Segment 6 dries: its bottom layer lies above the record's top layer.
  change = [](testsupport::PlotFileLayout& layout) {
    // The record begins with one value for the branch, then the bottom layers by segment, so
    // segment 6 is at index 6 counted from 0. The layer number is an integer kept as the bits of a
    // float.
    for (auto& out : layout.outputs) out.time.values[6 - 1 + 1] = std::bit_cast<float>(int32_t{1});
  };
  WriteRun();
  Draw();
  EXPECT_EQ(sharedDrawData.sections.frame.segmentCellCount[6], 1) << "it still counts one cell";
  // At a speed of 0.3 the arrows would be 1.2 segments long, so a quarter of a segment left of the
  // centre lies well on their shafts. The loop samples the column's height for them.
  for (double y = 52; y < 95; y += 2.5) EXPECT_NE(At(CentreX(6) - Segment() / 4, y), graphics::kBlack) << y;
  EXPECT_EQ(At(CentreX(7) + Segment() / 4, CentreY(2)), graphics::kBlack) << "its neighbour has arrows";
}

TEST_F(VectorsTest, MarginsAndGroundAreWipedThenTheFrameAndAnnotationsDrawnAgain) {
  WriteRun();
  graphics::Surface& c = window.Canvas();
  const double left = CurrentDrawCache().windowScale[1];
  // What an earlier frame's arrows left in the left margin and on the ground under the columns.
  c.Box(left + Segment() * 0.3, 45, E(2) - Segment() * 0.1, 90, graphics::kBlack, true);
  c.Box(CentreX(4) - 0.1, 42, CentreX(4) + 0.1, 48, graphics::kBlack, true);
  OverlayList& list = CurrentDrawCache().overlays;
  // These entries are put in the list without being drawn, so they appear on the canvas only if
  // Draw replays the list. The line lies where the black box was: the white point at 75 shows the
  // wipe, and the black one at 60 that the line was drawn after it.
  AppendOverlayLine(list, E(2) - Segment() * 0.5, 60, E(2) - Segment() * 0.2, 60);
  AppendOverlayPixel(list, 5, 7);
  AppendOverlayText(list, E(2) - Segment() * 0.8, 85, "Hi");
  Draw();
  EXPECT_EQ(At(E(2) - Segment() * 0.3, 75), graphics::kWhite) << "the margin is wiped";
  EXPECT_EQ(At(CentreX(4), 45), graphics::kWhite) << "the ground is wiped";
  EXPECT_EQ(At(E(2) - Segment() * 0.35, 60), graphics::kBlack) << "LINE";
  c.SetScaleMode(graphics::ScaleMode::Pixels);
  EXPECT_EQ(c.Point(5, 7), graphics::kBlack) << "PIXEL";
  // At expects axis units, so the pixel mode used for the overlay pixel has to be undone before
  // the next samples.
  c.SetScale(CurrentDrawCache().windowScale[1], 105, CurrentDrawCache().windowScale[2], 35);
  int ink = 0;
  for (double x = E(2) - Segment() * 0.8; x < E(2) - Segment() * 0.6; x += Segment() / 100)
    for (double y = 85; y > 85 - std::fabs(c.TextHeight("H")); y -= 0.1) ink += At(x, y) == graphics::kBlack ? 1 : 0;
  EXPECT_GT(ink, 0) << "TEXT";
  EXPECT_EQ(At(E(5), 100), graphics::kBlack) << "the frame";
}

// The point at y = 100 is on the frame's top edge. The canvas is not cleared between the two
// draws, so the one that must leave it white has to come first.
TEST_F(VectorsTest, ACommandFileRunDrawsNothingAndAnotherPlotTypeOnlyTheFrame) {
  WriteRun();
  portfolio.item[1].itemModelType = kCommandFileRun;
  Draw();
  EXPECT_EQ(At(E(5), 100), graphics::kWhite);
  portfolio.item[1].itemModelType = kPlotFileRun;
  portfolio.item[1].itemPlotType = kProfile;
  horizontal = [](int, int) { return 0.1f; };
  Draw();
  EXPECT_EQ(At(E(5), 100), graphics::kBlack);
  EXPECT_EQ(At(CentreX(5) - Segment() / 4, CentreY(3)), graphics::kWhite);
}

TEST_F(VectorsTest, AFrameWithArrowsOnScreenAndOnPaper) {
  horizontal = [](int s, int k) { return 0.05f * float(k) * (s % 2 == 0 ? 1.0f : -1.0f); };
  vertical = [](int s, int) { return 0.0004f * float(s - 5); };
  WriteRun();
  UseLevels();
  // Levels 50 to 225, above the darkest tenth of the scale, so the arrows on the window come out
  // black.
  for (int s = 2; s <= 9; ++s) PaintColumn(s, colorScale.scaleColor[static_cast<size_t>(s) * 25]);
  Draw();
  EXPECT_TRUE(window.Canvas().SavePng("velocity_vectors.png"));
  const std::string pdf = ::testing::TempDir() + "velocity_vectors.pdf";
  auto printer = graphics::Surface::ForPrinter({pdf, "", ""});
  const auto& scale = CurrentDrawCache().windowScale;
  printer->SetScale(scale[1], scale[4], scale[2], scale[3]);
  DrawVelocityVectors(AreaOn(*printer, 1));
  ASSERT_TRUE(printer->EndDoc());
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

TEST_F(VectorsTest, AnAnimationFrameWithItsLegendVectorsAndGrid) {
  horizontal = [](int s, int k) { return 0.02f * float(k - 6) + 0.01f * float(s % 3); };
  vertical = [](int s, int) { return 0.0003f * float(s - 5); };
  WriteRun();
  UseLevels();
  // Room on the right for the legend and its key.
  PlotWindowSettings& s = portfolio.window[1];
  auto& scale = CurrentDrawCache().windowScale;
  scale[2] = s.xMax + 0.4 * (s.xMax - s.xMin);
  window.Canvas().SetScale(scale[1], scale[4], scale[2], scale[3]);
  s.arrowOption = 1;
  s.gridFlag = 1;
  s.colorLegendDefault = 0;
  s.colorLegendMin = 2, s.colorLegendMax = 10, s.colorLegendStep = 1;
  portfolio.item[1].itemConstituent = 1;
  portfolio.item[1].itemPlotOptions[1] = 1;
  // The cells are painted before the arrows, whose colour depends on what lies under them, and the
  // grid goes on top. The legend comes first, so finding its bar at the end shows that the wiping
  // done with the arrows spares it.
  DrawColorVectorLegend(Area());
  DrawAnimationPlot(Area());
  DrawVelocityVectors(Area());
  DrawModelGrid(Area());
  EXPECT_TRUE(window.Canvas().SavePng("animation_overlays.png"));
  const double xL = s.xMax + 0.2 * (s.xMax - s.xMin);
  EXPECT_NE(At(xL + Segment() / 10, 75), graphics::kWhite) << "the legend bar";
  EXPECT_EQ(At(CentreX(4), 95 - 5 * 3), graphics::kBlack) << "a grid line";
  // The height 80 checked before is the boundary under the third cell; this point, one unit above
  // that cell's centre, is clear of the grid lines.
  EXPECT_NE(At(CentreX(4), CentreY(3) + 1), graphics::kBlack) << "inside a cell";
}

}  // namespace
}  // namespace vesk
