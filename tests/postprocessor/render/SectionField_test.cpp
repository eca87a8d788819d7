/*
 * Checks how a stored output record turns into the coloured cells of a section plot. Build()
 * places a record in the shared draw state and runs BuildSectionField(), which returns a segment
 * range and leaves tops, edges and cell values in sharedDrawData.sections. Paint() needs both the
 * range and that state, so it has to follow a successful Build(). Results are read back as pixels
 * with At(), from the frame state, or from the animation trace that painting keeps.
 */
#include "postprocessor/render/SectionField.h"

#include <gtest/gtest.h>

#include "tests/support/NullPlotWindow.h"

#include <bit>
#include <functional>
#include <memory>
#include <string>

#include "postprocessor/driver/DrawData.h"
#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

// A run of one branch over segments 2..9 of 10, twelve layers of 5 units from 100 down, segment
// s spanning x from s - 1 to s; records with 21 leading values.
constexpr int kSegments = 10, kLayers = 12, kLeading = 21;

// Red rises and green falls with the level, so no two levels share a colour and one pixel tells
// which was painted.
graphics::Color Level(int i) { return graphics::Rgb(i, 255 - i, 7); }

// Fills a record through the flat positions of its value table. With 10 segments and 21 leading
// values, position 1 holds the last segment, 2 to 11 the bottom layers, 35 to 44 the surfaces and
// 45 to 54 the top layers, so the setters for segments 1 to 10 never overlap.
struct Record {
  OutputRecord r;
  // Record positions of the table the section reads.
  void Whole(int j, int v) { r.values[static_cast<size_t>(j)] = std::bit_cast<float>(v); }
  // Whole numbers are kept as raw bits in the float table. Stored as a plain float, 9 would read
  // back from its bits as 1091567616.
  void LastSegment(int v) { Whole(1, v); }
  void BottomLayer(int s, int v) { Whole(1 + s, v); }
  void Surface(int s, float e) { r.values[2 + kLeading + kSegments + 1 + static_cast<size_t>(s)] = e; }
  void TopLayer(int s, int v) { Whole(2 + kLeading + 2 * kSegments + 1 + s, v); }
};

// Water at 95 over layers 2..10 of every segment, the branch active up to segment 9.
Record Standing() {
  Record rec;
  rec.r.day = 7;
  // The record's own top layer, KT in the tests below, is held apart from the per-segment tops in
  // the value table. Tests change one without the other to see which wins.
  rec.r.topLayer = 2;
  rec.r.surfaceElevation = 95;
  rec.LastSegment(9);
  for (int s = 1; s <= kSegments; ++s) {
    rec.BottomLayer(s, 10);
    rec.Surface(s, 95);
    rec.TopLayer(s, 2);
  }
  return rec;
}

class SectionFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    plotDevices.currentPlotForm = &plotWindow;
    programFlags.currentWindow = 1;
    RunHeader& run = runs.runHeader[1];
    run.segmentCount = kSegments, run.layerCount = kLayers, run.branchCount = 1, run.recordLeadingValues = kLeading;
    run.branchUpstreamSegment[1] = 2, run.branchDownstreamSegment[1] = 9;
    // One boundary more than there are layers, as layer k runs from entry k down to entry k + 1.
    // Layer 10 lies between 55 and 50, and entry 13 closes layer 12 at 40.
    for (int k = 1; k <= kLayers + 1; ++k) run.layerDepth[static_cast<size_t>(k)] = 100.0f - 5.0f * float(k - 1);
    for (int s = 1; s <= kSegments + 1; ++s) run.segmentBoundaryDistance[static_cast<size_t>(s)] = float(s - 1);
    portfolio.item[1].itemBranch = 1;
    PlotWindowSettings& s = portfolio.window[1];
    s.xMin = 0, s.xMax = 10, s.yMin = 40, s.yMax = 100;
    s.colorLegendMin = 0, s.colorLegendMax = 254;
    sharedDrawData.sections.frame.colorScaleStart = 0, sharedDrawData.sections.frame.colorScaleEnd = 254;
    colorScale.scaleColorCount = 255;
    for (int i = 1; i <= 255; ++i) colorScale.scaleColor[static_cast<size_t>(i)] = Level(i);
    // Value of (segment, layer): 10 * layer + segment.
    values.Resize(kSegments, kLayers);
    // Each value names its cell, so a wrong offset shows in the number: layer 4 of segment 5 holds
    // 45.
    for (int l = 1; l <= kLayers; ++l)
      for (int sg = 1; sg <= kSegments; ++sg) values(size_t(sg), size_t(l)) = float(10 * l + sg);
    window = graphics::Surface::ForScreen(500, 700);
    window->SetScale(0, 100, 10, 30);
  }

  // The difference record is written only when one is given. One from an earlier call stays in the
  // shared state, and the last argument tells the builder whether a difference is wanted.
  base::Result<SectionRange, SectionError> Build(const Record& rec, const Record* difference = nullptr) {
    sharedDrawData.currentRecord = rec.r;
    if (difference != nullptr) sharedDrawData.differenceRecord = difference->r;
    return BuildSectionField(PlotFrameOf(1), 1, values, true, difference != nullptr);
  }
  // Takes top layer and day from the current record at the time of the call, so a test can change
  // the day between two paints of one build.
  void Paint(const SectionRange& range) {
    PaintSectionCells(PlotFrameOf(1), *window, range, sharedDrawData.currentRecord.topLayer, sharedDrawData.currentRecord.day);
  }
  // The colour at the middle of segment s at elevation y.
  graphics::Color At(int s, double y) const { return window->Point(s - 0.5, y); }

  base::CellArray1<float> values;
  std::unique_ptr<graphics::Surface> window;
  // The plot window drawn, whose draw cache the frames lend.
  testsupport::NullPlotWindow plotWindow{500, 700};
};

TEST_F(SectionFieldTest, CellsRunFromTheRecordsTopLayerToEachSegmentsBottom) {
  Record rec = Standing();
  rec.TopLayer(4, 1);  // above KT: raised to KT
  rec.TopLayer(5, 4);  // below KT: its first two cells are filled but not painted
  rec.BottomLayer(6, 7);
  const auto built = Build(rec);
  ASSERT_TRUE(built.ok());
  EXPECT_EQ(built->first, 2);
  EXPECT_EQ(built->last, 9);
  const SectionFrameState& f = sharedDrawData.sections.frame;
  EXPECT_EQ(f.segmentTopLayer[4], 2);
  EXPECT_EQ(f.segmentTopLayer[5], 4);
  EXPECT_EQ(f.segmentCellCount[3], 9);
  EXPECT_EQ(f.segmentCellCount[6], 6) << "layers 2..7";
  EXPECT_EQ(sharedDrawData.sections.cells.cellValues(3, 1), 23) << "cell 1 is layer KT";
  EXPECT_EQ(sharedDrawData.sections.cells.cellValues(5, 1), 25) << "filled although above the segment's own top";
  EXPECT_FLOAT_EQ(f.windowBottomElevation(1, 6), 65) << "the bottom of layer 7";
  EXPECT_FLOAT_EQ(sharedDrawData.sections.cells.cellInterfaceDepths(3, 2), 10) << "95 down to the bottom of layer 3 at 85";
  EXPECT_EQ(f.windowLastSegment[1], 9);
  EXPECT_FLOAT_EQ(f.segmentEdgeDistance[1], 0) << "one before the first segment's edge";
  EXPECT_FLOAT_EQ(f.segmentEdgeDistance[10], 9);
  Paint(built.value());
  // Elevation 93 lies in the range of layer 2, 95 to 90, whose value here is 25. Finding the
  // colour of 45 shows that the first wet cell was stretched up to the surface.
  EXPECT_EQ(At(5, 93), Level(ColorIndexForValue(45, 0, 254, colorScale))) << "its first wet cell, layer 4, reaches up to the surface";
  EXPECT_EQ(At(5, 83), Level(ColorIndexForValue(45, 0, 254, colorScale))) << "layer 4";
  EXPECT_EQ(At(6, 62), window->BackColor()) << "below segment 6's bottom";
}

TEST_F(SectionFieldTest, ADifferenceDrawsTheCommonSegmentsTheLowerSurfaceAndTheDeeperTop) {
  // Each change sits in its own place so that the rules show separately: the smaller last segment
  // of 9 and 7, the lower surface of 95 and 93, the deeper top of layers 2 and 3.
  Record run = Standing(), difference = Standing();
  difference.LastSegment(7);
  difference.Surface(3, 93);
  difference.TopLayer(4, 3);
  difference.r.topLayer = 2;
  difference.TopLayer(5, 1);
  const auto built = Build(run, &difference);
  ASSERT_TRUE(built.ok());
  EXPECT_EQ(built->last, 7);
  const SectionFrameState& f = sharedDrawData.sections.frame;
  EXPECT_FLOAT_EQ(f.segmentSurfaceElevation[3], 93);
  EXPECT_FLOAT_EQ(f.runSurfaceElevation[3], 95);
  EXPECT_FLOAT_EQ(f.diffSurfaceElevation[3], 93);
  EXPECT_EQ(f.segmentTopLayer[4], 3);
  EXPECT_EQ(f.segmentTopLayer[5], 2) << "a top above the difference record's KT is raised to it";
  Record deeper = Standing();
  // Only the record-wide top moves; the per-segment tops stay at 2, so the 3 read below must come
  // from it. The reference f shows this second build as well.
  deeper.r.topLayer = 3;
  ASSERT_TRUE(Build(run, &deeper).ok());
  EXPECT_EQ(f.segmentTopLayer[2], 3) << "the difference record's own top layer";
}

// The lower axis lies first exactly on the bottom edge of the lowest row, then one unit inside it.
// At 51 the row is left out as a whole, not clipped, so elevation 52 stays blank although it is
// within the plot area.
TEST_F(SectionFieldTest, RowsOnTheEdgesOfThePlotAreaArePaintedAndRowsCrossingThemAreNot) {
  struct Case {
    float yMin;
    bool lowestPainted;
  };
  // The lowest cell, layer 10, runs from 55 down to 50.
  for (const Case c : {Case{50, true}, Case{51, false}}) {
    SCOPED_TRACE(c.yMin);
    window->Cls();
    portfolio.window[1].yMin = c.yMin;
    portfolio.window[1].yMax = 95;  // the top of the first cell
    const auto built = Build(Standing());
    ASSERT_TRUE(built.ok());
    Paint(built.value());
    EXPECT_EQ(At(3, 52) != window->BackColor(), c.lowestPainted);
    EXPECT_EQ(At(3, 94), Level(ColorIndexForValue(23, 0, 254, colorScale))) << "the top row at yMax";
  }
}

TEST_F(SectionFieldTest, ColourTypesPaintByScaleOrBandAndOtherTypesOnlyKeepTheTrace) {
  PlotWindowSettings& s = portfolio.window[1];
  for (int b = 1; b <= 8; ++b) s.bandActive[static_cast<size_t>(b)] = 0;
  s.bandActive[1] = 1, s.bandValue[1] = 50;
  s.bandColor[1] = 4, s.bandColor[2] = 9;
  for (int c = 0; c < kCategoryColorCells; ++c) programSettings.categoryColors[static_cast<size_t>(c)] = graphics::PaletteColor(c % 16);
  struct Case {
    int16_t colorType;
    std::function<graphics::Color(float)> expected;
  };
  const graphics::Color back = window->BackColor();
  const Case cases[] = {
      {0, [](float v) { return Level(ColorIndexForValue(v, 0, 254, colorScale)); }},
      {1, [](float v) {
         int16_t band = 0;
         BandColorForValue(v, portfolio.window[static_cast<size_t>(programFlags.currentWindow)], band);
         return programSettings.categoryColors[static_cast<size_t>(band)];
       }},
      {2, [back](float) { return back; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colorType);
    window->Cls();
    // The trace carries over from paint to paint. Without a fresh one, the 103 of the first case
    // would satisfy the later cases even if they kept nothing.
    sharedDrawData.sections.trace = AnimationTrace{};
    s.colorType = c.colorType;
    const auto built = Build(Standing());
    ASSERT_TRUE(built.ok());
    Paint(built.value());
    EXPECT_EQ(At(3, 93), c.expected(23));
    EXPECT_EQ(At(3, 62), c.expected(83));
    EXPECT_EQ(sharedDrawData.sections.trace.animationTraceValue(3, 1), 103) << "layer 10 of segment 3, painted or not";
  }
  EXPECT_NE(cases[0].expected(23), cases[1].expected(23));
}

TEST_F(SectionFieldTest, TheTraceKeepsTheFirstOfTwoEqualMagnitudes) {
  // Layers 2 and 3 tie at magnitude 60 with opposite signs and the drawn layers below drop to 1,
  // so the sign that is kept shows which of the two was taken.
  values(3, 2) = 60, values(3, 3) = -60;
  for (int l = 4; l <= kLayers; ++l) values(3, size_t(l)) = 1;
  const auto built = Build(Standing());
  ASSERT_TRUE(built.ok());
  Paint(built.value());
  sharedDrawData.currentRecord.day = 8;
  Paint(built.value());
  EXPECT_EQ(sharedDrawData.sections.trace.animationTraceValue(3, 1), 60);
  EXPECT_EQ(sharedDrawData.sections.trace.animationTraceTime(3, 1), 7) << "an equal magnitude later keeps the first day";
  EXPECT_FLOAT_EQ(sharedDrawData.sections.trace.animationTraceLocation(3, 1), 2);
  EXPECT_EQ(sharedDrawData.sections.trace.animationTraceFirst[1], 2);
  EXPECT_EQ(sharedDrawData.sections.trace.animationTraceLast[1], 9);
}

TEST_F(SectionFieldTest, ADryColumnCountsOneCellButPaintsNothing) {
  Record rec = Standing();
  rec.BottomLayer(4, 1);  // above KT
  // A value left from an earlier frame in the dry column's first cell.
  sharedDrawData.sections.cells.cellValues(4, 1) = 200;
  const auto built = Build(rec);
  ASSERT_TRUE(built.ok());
  EXPECT_EQ(sharedDrawData.sections.frame.segmentCellCount[4], 1);
  EXPECT_EQ(sharedDrawData.sections.frame.segmentWetCells[4], 0);
  Paint(built.value());
  // Two samples lie in the first cell, 95 to 90, where the leftover 200 would show if the cell
  // were painted.
  for (double y : {94.0, 91.0, 80.0}) EXPECT_EQ(At(4, y), window->BackColor()) << y;
  EXPECT_NE(At(5, 94), window->BackColor());
}

TEST_F(SectionFieldTest, NumbersOutsideTheRunsGridAreRefusedAsCorrupt) {
  struct Case {
    const char* name;
    std::function<void(Record&)> change;
  };
  const Case cases[] = {
      {"last segment past the grid", [](Record& r) { r.LastSegment(11); }},
      {"last segment far below the first", [](Record& r) { r.LastSegment(-5); }},
      {"top layer 0", [](Record& r) { r.r.topLayer = 0; }},
      {"top layer past the grid", [](Record& r) { r.r.topLayer = 13; }},
      {"bottom layer past the grid", [](Record& r) { r.BottomLayer(5, 40); }},
      {"segment top layer past the grid", [](Record& r) { r.TopLayer(6, 1000); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A marker that no valid build of a 10-segment run would store. If it survives, the record was
    // refused before this field was written.
    sharedDrawData.sections.frame.windowLastSegment[1] = 77;
    Record rec = Standing();
    c.change(rec);
    const auto built = Build(rec);
    ASSERT_FALSE(built.ok());
    EXPECT_NE(built.error().message.find("File may be corrupt."), std::string::npos) << built.error().message;
    EXPECT_EQ(sharedDrawData.sections.frame.windowLastSegment[1], 77) << "nothing changed";
    // The same damage now sits beside an intact current record, so the refusal can only come from
    // the difference record.
    Record difference = Standing();
    c.change(difference);
    EXPECT_FALSE(Build(Standing(), &difference).ok()) << "the difference record is checked too";
  }
  RunHeader& run = runs.runHeader[1];
  // Here the header is at fault, not the record: with 1500 leading values the surface of segment 1
  // would stand at position 2 + 1500 + 10 + 1 + 1 = 1514.
  run.recordLeadingValues = 1500;
  EXPECT_FALSE(Build(Standing()).ok()) << "positions beyond the record's 1500 values";
}

}  // namespace
}  // namespace vesk
