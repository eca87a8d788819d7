/*
 * Draws zone plots of small written runs and checks the text lines of the side file, one for each
 * output time drawn, and in one test the pixels as well. A test writes its run, puts an item and a
 * criterion into the shared program state through SetUpZone, and then calls Draw, which renders,
 * passes the reports to the prompter and hands back the lines. The expected figures are worked out
 * from the cell volumes given at the fixture, so other cell values in CurveRun would invalidate
 * them.
 */
#include "postprocessor/render/ZonePlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "postprocessor/driver/PLOTS1.h"
#include "tests/postprocessor/render/CurveFixture.h"

namespace vesk {
namespace {

using curvetest::CurveRun;

// Over segments 2..5 and layers 2..3 of the run, the volumes 10 s + k give a total of 300; the
// criterion 10 <= constituent 1 <= 10 holds in layer 2 only, a zone of 148, over which constituent
// 5 (the segment's number) averages 568 / 148.
class ZonePlotTest : public ::testing::Test, public curvetest::CurveTest {
 protected:
  void SetUpZone(int16_t constituent, int16_t position) {
    AddItem(kZoneVolume, constituent, position);
    PlotWindowSettings& s = portfolio.window[1];
    s.criteriaConstituent1 = 1;
    s.criteriaLowerBound1 = 10, s.criteriaUpperBound1 = 10;
  }
  std::vector<std::string> Draw(ZonePlotMode mode) {
    // Reported as the driver reports it.
    base::ShowMessages(RenderReports(DrawZonePlot(Area(), mode)));
    return SideFileLines();
  }
};

TEST_F(ZonePlotTest, ZoneAndTotalVolumesPerOutputTime) {
  Write(CurveRun(3));
  SetUpZone(135, 3);
  // Fixes the coordinates for the Point calls below. Both volumes stay the same from one output to
  // the next, so x = 1.5 lies on two level lines: the total at 300 in colour 0 and the zone at 148
  // in colour 12.
  window.Canvas().SetScale(-1, 320, 52, -20);
  const std::vector<std::string> expected = {" 1             148           300 ", " 2             148           300 ",
                                             " 3             148           300 "};
  EXPECT_EQ(Draw(ZonePlotMode::ZoneVolume), expected);
  EXPECT_EQ(window.Canvas().Point(1.5, 300), graphics::PaletteColor(0));
  EXPECT_EQ(window.Canvas().Point(1.5, 148), graphics::PaletteColor(12));
  EXPECT_TRUE(window.Canvas().SavePng("zone_volume.png"));
}

TEST_F(ZonePlotTest, TheAverageIsVolumeWeightedOverTheZone) {
  Write(CurveRun(2));
  SetUpZone(5, 2);
  const std::vector<std::string> lines = Draw(ZonePlotMode::AverageConstituent);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " 1             3.837838 ");
}

TEST_F(ZonePlotTest, StretchesCriteriaAndLimits) {
  struct Case {
    const char* name;
    // The downstream field holds the lower segment number here: 3 and 4 take segments 3..4, whose
    // layer 2 gives 32 + 42 = 74 and both layers 150. Two zeros set no limits, so all of 2..5
    // counts.
    double downstream, upstream;
    int16_t code;
    float lower, upper;
    const char* volumeLine;
    const char* averageLine;
  };
  const Case cases[] = {
      {"the stretch 3..4", 3, 4, 1, 10, 10, " 1             74            150 ", nullptr},
      {"an upstream limit beyond the branch's end", 3, 99, 1, 10, 10, " 1             126           255 ", nullptr},
      {"a start beyond the grid", 9, 12, 1, 10, 10, " 1             0             0 ", " 1            -9999 "},
      {"a constituent the run lacks compares 0 and holds", 0, 0, 99, -1, 1, " 1             300           300 ", nullptr},
      {"a constituent the run lacks compares 0 and fails", 0, 0, 99, 5, 6, " 1             0             300 ",
       " 1            -9999 "},
      {"no criterion: every cell", 0, 0, 0, 0, 0, " 1             300           300 ", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset also drops what the fixture had set up, so window, folder and plot form are set
    // again before each case.
    ResetProgramState();
    programFlags.currentWindow = 1;
    programSettings.dataFolder = folder.Path();
    plotDevices.currentPlotForm = &window;
    Write(CurveRun(1));
    SetUpZone(135, 3);
    PlotWindowSettings& s = portfolio.window[1];
    s.xMin = 0, s.xMax = 50;
    s.zoneDownstreamSegment = c.downstream, s.zoneUpstreamSegment = c.upstream;
    s.criteriaConstituent1 = c.code, s.criteriaLowerBound1 = c.lower, s.criteriaUpperBound1 = c.upper;
    EXPECT_EQ(Draw(ZonePlotMode::ZoneVolume), std::vector<std::string>{c.volumeLine});
    if (c.averageLine == nullptr) continue;
    // Position 2 holds constituent 5, the one averaged. An empty zone has no volume to divide by
    // and reports -9999.
    portfolio.item[1].itemConstituentPosition = 2;
    EXPECT_EQ(Draw(ZonePlotMode::AverageConstituent), std::vector<std::string>{c.averageLine});
  }
}

TEST_F(ZonePlotTest, ARunStillBeingWrittenCountsItsMissingCellsAsZero) {
  testsupport::PlotFileLayout run = CurveRun(3);
  // The file ends inside output 3's volumes, after layer 2 of them.
  const int64_t cellRecord = 4LL * curvetest::kSegments * curvetest::kLayers;
  // The three whole records are the time record and the cells of constituents 1 and 2; the volumes
  // are third. Layer 3 of them is missing, so the total falls from 300 to 148 while the zone, all
  // in layer 2, keeps its 148.
  run.fileLength = testsupport::TimeRecordOffset(run, 3) + 3 * cellRecord + 2LL * curvetest::kSegments * 4;
  Write(run);
  SetUpZone(135, 3);
  const std::vector<std::string> lines = Draw(ZonePlotMode::ZoneVolume);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], " 3             148           148 ");
}

TEST_F(ZonePlotTest, OnlyTheFirstItemIsDrawnAndEscStopsBeforeTheNextTime) {
  Write(CurveRun(40));
  SetUpZone(135, 3);
  AddItem(kZoneVolume, 135, 3).itemRunName = "absent";
  window.escAtRefresh = 2;  // at output 31
  const std::vector<std::string> lines = Draw(ZonePlotMode::ZoneVolume);
  EXPECT_EQ(lines.size(), 31u);
  EXPECT_TRUE(prompter.messages.empty()) << "the second item is never read";
}

TEST_F(ZonePlotTest, AnUnreadableRunComesBackAsTheReadersMessageAndDrawsNothing) {
  SetUpZone(135, 3);  // no run file written
  // Calls DrawZonePlot directly, because Draw would hand the message on to the prompter, which
  // must stay empty here.
  const RenderResult result = DrawZonePlot(Area(), ZonePlotMode::ZoneVolume);
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_NE(result.messages[0].find("run.w2p"), std::string::npos) << result.messages[0];
  EXPECT_TRUE(prompter.messages.empty()) << "the driver shows it";
  EXPECT_TRUE(SideFileLines().empty());
}

}  // namespace
}  // namespace vesk
