/*
 * Draws time-depth plots from run files written by the tests and checks the picture by its pixels.
 * The global state set in SetUp() selects the item, axes and colour scale, and tests adjust it
 * before drawing. Draw() writes the run into a scratch folder, hands the canvas of window 1 to
 * DrawTimeDepthPlot() and shows what it reports, so that canvas, messages, level file and workbook
 * can be examined afterwards. A derived fixture adds the criteria that outline zones, and
 * IsoCrossings() is also tested alone on a hand-made profile.
 */
#include "postprocessor/render/TimeDepthPlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "platform/system/Process.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/TimeDepthIsoLine.h"
#include "postprocessor/state.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/SectionRun.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {
namespace {

// Level i of the test scale is Rgb(i, 255 - i, 7).
graphics::Color Level(int i) { return graphics::Rgb(i, 255 - i, 7); }

class Window : public testsupport::NullPlotWindow {
 public:
  // 20 pixels per day over days -1..52, 10 per unit of elevation over 35..105.
  Window() : NullPlotWindow(1060, 700) { Canvas().SetScale(-1, 105, 52, 35); }
  void HideMapHolder() override { ++mapHolderHidden; }
  void Refresh() override {
    // Counting comes before the comparison, so an escAtRefresh of 0 matches no refresh and 1 stops
    // at the first. The fixture's SetUp() does not reset this count.
    ++refreshes;
    if (refreshes == escAtRefresh) driverState.cancelDrawing = 1;  // Esc pressed while events run
  }
  // As the plot window asks.
  bool StopRequested() const override { return driverState.cancelDrawing == 1; }

  int refreshes = 0, escAtRefresh = 0, mapHolderHidden = 0;
};

constexpr int kOutputs = testsupport::kSectionOutputs;

// Some tests call SetUp() again to draw with fresh settings. That renews the shared state but not
// the members, so the canvas has to be cleared separately and the prompter's messages gather
// across cases.
class TimeDepthPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    programFlags.currentWindow = 1;
    plotDevices.currentPlotForm = &window;
    colorScale.exactGreyLevels = 256;
    colorScale.scaleColorCount = 255;
    for (int i = 1; i <= 255; ++i) colorScale.scaleColor[static_cast<size_t>(i)] = Level(i);
    portfolio.itemCount = 1;
    PortfolioItem& it = portfolio.item[1];
    it.itemWindow = 1;
    it.itemFolder = folder.Path() + "/";
    it.itemRunName = "run";
    it.itemModelType = kPlotFileRun;
    it.itemPlotType = kTimeDepth;
    it.itemBranch = 1;
    it.itemConstituentPosition = 1;
    it.itemPlotOptions[1] = 3.5;
    it.itemPlotOptions[3] = 4;  // segment 5
    PlotWindowSettings& s = portfolio.window[1];
    s.windowType = kTimeDepth;
    s.xMin = 0, s.xMax = 51, s.yMin = 40, s.yMax = 100;
    s.colorLegendMin = 0, s.colorLegendMax = 12, s.colorLegendStep = 2;
    programSettings.dataFolder = folder.Path();
    IsoWorkbookOpener() = [this](const std::string& path) {
      opened.push_back(path);
      return opens;
    };
  }
  // Puts the desktop opener back, because the lambda from SetUp() holds a pointer to this fixture
  // that would dangle once the fixture is destroyed.
  void TearDown() override { IsoWorkbookOpener() = [](const std::string& path) { return sys::OpenWithDesktop(path).started; }; }

  // Writes the run file and then draws it. Draw(0) skips the writing and draws whatever run.w2p
  // already holds, or finds no file at all.
  void Draw(testsupport::PlotFileLayout layout = testsupport::SectionRun()) {
    testsupport::WritePlotFile(folder.File("run.w2p"), layout);
    Draw(0);
  }
  void Draw(int device) {
    graphics::Surface& canvas = window.Canvas();
    const PlotFrame frame = PlotFrameOf(1);
    // Reported as the driver reports it.
    base::ShowMessages(RenderReports(
        DrawTimeDepthPlot(RenderArea{.window = 1, .device = device, .surface = canvas, .frame = frame, .printerText = {}})));
  }
  graphics::Color At(double day, double elevation) { return window.Canvas().Point(day, elevation); }
  // Elevation 62 lies inside the water column, 95 to 50, but clear of the zone from 85 to 70,
  // whose outline therefore cannot pass for a strip.
  bool Painted(double day) { return At(day, 62) != graphics::kWhite; }
  // The scale colours all have a blue part of 7, so black or white here means an outline or bare
  // canvas.
  bool BlackOrWhite(double day, double elevation) {
    const graphics::Color c = At(day, elevation);
    return c == graphics::kBlack || c == graphics::kWhite;
  }
  // An edge along the elevation has its black margin a pixel above its white core; one across the
  // day a pixel left of it.
  bool LevelEdge(double day, double elevation) {
    // At 10 pixels per unit of elevation, 0.1 is one pixel.
    return At(day, elevation) == graphics::kWhite && At(day, elevation + 0.1) == graphics::kBlack;
  }
  bool UprightEdge(double day, double elevation) {
    // At 20 pixels per day, 0.05 is one pixel.
    return At(day, elevation) == graphics::kWhite && At(day - 0.05, elevation) == graphics::kBlack;
  }
  // The colour runs down the strip of a day between two elevations.
  size_t RunsDown(double day, double from, double to) {
    graphics::Surface& c = window.Canvas();
    std::vector<graphics::Color> runs;
    // Half-pixel steps skip no row. Neighbouring parts of the same colour count as one run.
    for (double y = from; y > to; y -= 0.05) {
      const graphics::Color colour = c.Point(day, y);
      if (runs.empty() || runs.back() != colour) runs.push_back(colour);
    }
    return runs.size();
  }

  testsupport::ScratchFolder folder;
  Window window;
  base::ScriptedPrompter prompter;
  std::vector<std::string> opened;
  bool opens = true;
};

TEST_F(TimeDepthPlotTest, EveryOutputTimeIsAStripCutAtTheXAxis) {
  // Splits each cell into parts for the count below: a 5-unit cell is 50 pixel rows high, so each
  // of 11 parts gets about four and a half rows and can show as a run of its own.
  portfolio.window[1].verticalSmoothing = 3;
  Draw();
  for (int day = 1; day <= kOutputs; ++day) EXPECT_TRUE(Painted(day)) << day;
  EXPECT_FALSE(Painted(0.4)) << "the first strip starts half an interval before day 1";
  EXPECT_TRUE(Painted(0.6));
  EXPECT_FALSE(Painted(50.6));
  EXPECT_EQ(At(10, 96), graphics::kWhite) << "nothing above the surface";
  EXPECT_EQ(At(10, 44), graphics::kWhite) << "nothing below layer 10";
  // Cell 4 of the column (layer 5, from 80 to 75) in 11 parts, each blended to its own level.
  EXPECT_EQ(RunsDown(10, 79.85, 75.15), 11u);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(sharedDrawData.sections.windows.timeDepthItem[1], 1);
  EXPECT_TRUE(window.Canvas().SavePng("time_depth.png"));
}

TEST_F(TimeDepthPlotTest, TheStopsEndThePlotAtTheLastGoodStrip) {
  struct Case {
    const char* name;
    int lastPainted;
    void (*change)(testsupport::PlotFileLayout&);
  };
  // Outputs count from 1 but are stored from 0, so outputs[19] is output 20 and strip 19 is the
  // last good one. The cut file ends inside the record of output 40, which leaves 39.
  const Case cases[] = {
      {"a day falling back", 19, [](testsupport::PlotFileLayout& l) { l.outputs[19].time.day = 10; }},
      {"top layer 0", 29, [](testsupport::PlotFileLayout& l) { l.outputs[29].time.topLayer = 0; }},
      {"a file cut inside a field", 39,
       [](testsupport::PlotFileLayout& l) { l.fileLength = testsupport::TimeRecordOffset(l, 40) + 480 + 100; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    window.Canvas().Cls();
    testsupport::PlotFileLayout layout = testsupport::SectionRun();
    c.change(layout);
    Draw(layout);
    EXPECT_TRUE(Painted(c.lastPainted));
    EXPECT_FALSE(Painted(c.lastPainted + 1));
    // In the first two cases the later outputs are intact, so a blank strip five days on shows
    // that drawing ended and did not just skip one record.
    EXPECT_FALSE(Painted(c.lastPainted + 5));
    EXPECT_TRUE(prompter.messages.empty()) << "the stops are silent";
  }
}

TEST_F(TimeDepthPlotTest, TwoEqualDaysGoOn) {
  testsupport::PlotFileLayout layout = testsupport::SectionRun();
  layout.outputs[10].time.day = 10;  // output 11 has the day of output 10
  Draw(layout);
  EXPECT_TRUE(Painted(12));
  EXPECT_TRUE(Painted(40));
}

TEST_F(TimeDepthPlotTest, AnAxisAfterTheLastDayDrawsNoStrip) {
  PlotWindowSettings& s = portfolio.window[1];
  s.xMin = 60, s.xMax = 70;
  // The canvas scale has to follow the axis. The fixture's scale ends at day 52, so a stray strip
  // between days 60 and 70 would fall off the canvas unseen.
  window.Canvas().SetScale(59, 105, 71, 35);
  Draw();
  for (double day = 60; day <= 70; day += 0.5) EXPECT_EQ(At(day, 70), graphics::kWhite) << day;
}

// A zoomed Y axis keeps the strips inside the plot area, above the axis as below it; the column
// reaches from 95 down to 50.
TEST_F(TimeDepthPlotTest, PartsAreCutAtThePlotArea) {
  struct Case {
    float yMin, yMax;
  };
  for (const Case c : {Case{60, 100}, Case{40, 80}, Case{60, 80}}) {
    SCOPED_TRACE(testing::Message() << c.yMin << ".." << c.yMax);
    SetUp();
    window.Canvas().Cls();
    portfolio.window[1].yMin = c.yMin;
    portfolio.window[1].yMax = c.yMax;
    Draw();
    // For limits 60 and 80 the samples are 60.2 and 79.8 inside and 58 and 82 outside. Where a
    // limit lies beyond the column, the column's own end at 50 or 95 is used.
    EXPECT_NE(At(10, std::max(c.yMin, 50.0f) + 0.2), graphics::kWhite);
    EXPECT_NE(At(10, std::min(c.yMax, 95.0f) - 0.2), graphics::kWhite);
    EXPECT_EQ(At(10, c.yMin - 2), graphics::kWhite) << "nothing below the axis";
    // With yMax at 100 the surface at 95 ends the strip first, so white above the axis would prove
    // nothing.
    if (c.yMax < 95) {
      EXPECT_EQ(At(10, c.yMax + 2), graphics::kWhite) << "nothing above the axis";
    }
  }
}

TEST_F(TimeDepthPlotTest, ACommandFileItemDrawsItsLocationLabelOnly) {
  portfolio.item[1].itemModelType = kCommandFileRun;
  Draw();
  EXPECT_FALSE(Painted(10));
  int ink = 0;
  for (double day = 40; day <= 51; day += 0.05)
    for (double y = 100.05; y < 102; y += 0.1) ink += At(day, y) != graphics::kWhite;
  EXPECT_GT(ink, 0) << "LOC: above the plot's right end";
}

TEST_F(TimeDepthPlotTest, SurferOffResetsTheFlagAndWritesNoLevelFile) {
  // The level file goes to the working directory, not the scratch folder, so one left by an
  // earlier run would spoil the check.
  std::filesystem::remove("window1.lvl");
  portfolio.item[1].itemPlotOptions[2] = 1;
  Draw();
  EXPECT_EQ(portfolio.item[1].itemPlotOptions[2].Number(), 0);
  EXPECT_FALSE(std::filesystem::exists("window1.lvl"));
  programSettings.surferEnabled = 1;
  // Has to be set again, since the first draw put it back to 0. Draw(0) then reuses the run file
  // already written.
  portfolio.item[1].itemPlotOptions[2] = 1;
  Draw(0);
  ASSERT_TRUE(std::filesystem::exists("window1.lvl"));
  std::ifstream in("window1.lvl");
  std::string first;
  std::getline(in, first);
  // getline() drops only the line feed, so the carriage return left over shows that the line ends
  // in CR LF.
  EXPECT_EQ(first, "LVL2\r");
  std::filesystem::remove("window1.lvl");
}

TEST_F(TimeDepthPlotTest, EscEndsTheDraw) {
  window.escAtRefresh = 1;  // after 30 records
  Draw();
  EXPECT_TRUE(Painted(30));
  EXPECT_FALSE(Painted(32));
}

TEST_F(TimeDepthPlotTest, AnUnreadableRunIsReportedOnceByTheHeaderReader) {
  Draw(0);  // no file written
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].prompt.find("run.w2p"), std::string::npos);
  EXPECT_FALSE(Painted(10));
}

// Zones: layers 4 to 6 (85 down to 70) meet the criterion on code 12 between 1 and 1.
class TimeDepthZonesTest : public TimeDepthPlotTest {
 protected:
  void SetUp() override {
    // The base comes first because it resets the window settings that the criteria are written
    // into. SetUp() is virtual, so a test that calls it again gets the criteria too.
    TimeDepthPlotTest::SetUp();
    PlotWindowSettings& s = portfolio.window[1];
    s.cellMarkingFlag = 1;
    s.criteriaConstituent1 = 12;
    s.criteriaLowerBound1 = 1;
    s.criteriaUpperBound1 = 1;
  }
};

TEST_F(TimeDepthZonesTest, TheZoneIsOutlinedAlongItsTopAndBottomWithoutInnerEdges) {
  Draw();
  EXPECT_TRUE(LevelEdge(20, 85)) << "top edge";
  EXPECT_TRUE(LevelEdge(20, 70)) << "bottom edge";
  // Strips meet at half days, so 20.5 is where an inner edge would stand.
  EXPECT_FALSE(BlackOrWhite(20.5, 78)) << "no edge between strips inside the zone";
  EXPECT_TRUE(UprightEdge(0.5, 78)) << "the first strip's left side";
  EXPECT_TRUE(UprightEdge(50.5, 78)) << "closed at the natural end";
}

TEST_F(TimeDepthZonesTest, AZoneReachingTheSurfaceAndTheBottomHasEdgesThere) {
  portfolio.window[1].criteriaConstituent1 = 1;  // every layer's value lies in 2..10
  portfolio.window[1].criteriaLowerBound1 = 0;
  portfolio.window[1].criteriaUpperBound1 = 100;
  Draw();
  EXPECT_TRUE(LevelEdge(20, 95)) << "along the surface";
  EXPECT_TRUE(LevelEdge(20, 50)) << "along the bottom of layer 10";
}

TEST_F(TimeDepthZonesTest, AZoneAboveTheAxisIsOutlinedAlongIt) {
  portfolio.window[1].criteriaConstituent1 = 1;
  portfolio.window[1].criteriaLowerBound1 = 0;
  portfolio.window[1].criteriaUpperBound1 = 100;
  portfolio.window[1].yMax = 90;
  Draw();
  EXPECT_TRUE(LevelEdge(20, 90)) << "the zone's top drawn along the axis";
  // The black margin of a surface edge would lie at 95.1, one pixel above its white core at 95.
  EXPECT_EQ(At(20, 95.1), graphics::kWhite) << "nothing of the surface edge above it";
}

TEST_F(TimeDepthZonesTest, APlotCutShortLeavesTheZoneOpen) {
  window.escAtRefresh = 1;
  Draw();
  EXPECT_TRUE(Painted(30));
  EXPECT_FALSE(BlackOrWhite(30.5, 78));
  SetUp();
  // Esc is switched off so that only the cut file can end the second plot.
  window.escAtRefresh = 0;
  window.Canvas().Cls();
  testsupport::PlotFileLayout layout = testsupport::SectionRun();
  layout.fileLength = testsupport::TimeRecordOffset(layout, 40) + 480 + 100;  // inside a field of output 40
  Draw(layout);
  EXPECT_TRUE(Painted(39));
  EXPECT_FALSE(BlackOrWhite(39.5, 78)) << "the end of the file is no natural end";
  EXPECT_TRUE(window.Canvas().SavePng("time_depth_zone.png"));
}

TEST_F(TimeDepthZonesTest, AConstituentTheRunLacksTestsZero) {
  // Zero lies within the bounds of -1 to 1, so the missing constituent puts the whole column into
  // the zone, not none of it.
  portfolio.window[1].criteriaConstituent1 = 99;
  portfolio.window[1].criteriaLowerBound1 = -1;
  portfolio.window[1].criteriaUpperBound1 = 1;
  Draw();
  EXPECT_TRUE(LevelEdge(20, 95)) << "every layer is in the zone";
}

TEST(IsoCrossingsTest, CrossingsFromTheSurfaceDown) {
  // For 4, only the pair 3 at 82.5 and 5 at 77.5 encloses the value, halfway at 80. For 3, three
  // neighbouring pairs meet it: 2 to 3 gives 87.5, 3 to 3 the middle 85, and 3 to 5 gives 82.5.
  const std::vector<ProfilePoint> profile = {{95, 2}, {92.5f, 2}, {87.5f, 3}, {82.5f, 3}, {77.5f, 5}, {75, 5}};
  EXPECT_EQ(IsoCrossings(profile, 4), (std::vector<float>{80}));
  EXPECT_EQ(IsoCrossings(profile, 9), std::vector<float>{});
  // Equal neighbours on the value give their middle, and each pair meeting them there a crossing.
  EXPECT_EQ(IsoCrossings(profile, 3), (std::vector<float>{87.5f, 85, 82.5f}));
}

TEST_F(TimeDepthPlotTest, TheIsoLineGoesToAWorkbookThatAnotherReaderReads) {
  sharedDrawData.sections.windows.isoLineValue = 5.5f;
  // Ends the axis between days 3 and 4, so the workbook holds one row for each of days 1 to 3.
  portfolio.window[1].xMin = 0, portfolio.window[1].xMax = 3.2f;
  Draw();
  ASSERT_EQ(opened.size(), 1u);
  const std::string book = opened[0];
  EXPECT_EQ(book, folder.File("window1iso.xlsx"));
  const std::string dump = folder.File("dump.txt");
  const std::string script =
      "import openpyxl,sys\n"
      "ws=openpyxl.load_workbook(sys.argv[1])['ISO Value']\n"
      "open(sys.argv[2],'w').write('\\n'.join(' '.join(repr(c.value) for c in r) for r in ws.iter_rows()))\n";
  // Waits for the script to end, as the dump could otherwise be read before it is complete.
  const sys::StartResult read = sys::StartProgram({"/usr/bin/python3", "-c", script, book, dump}, {sys::StartWait::Wait, "", {}});
  ASSERT_TRUE(read.started);
  ASSERT_EQ(read.exitCode, 0);
  std::ifstream in(dump);
  std::stringstream text;
  text << in.rdbuf();
  // Day 1 to 3, the crossing halfway between the centres of layers 5 and 6 (77.5 and 72.5).
  EXPECT_EQ(text.str(), "5.5 None\nNone None\n1 75\n2 75\n3 75");
  EXPECT_TRUE(BlackOrWhite(2, 75) || At(2, 75) != At(2, 74)) << "the band marks the crossing";
}

TEST_F(TimeDepthPlotTest, AWorkbookNobodyOpensIsNamedInAMessage) {
  sharedDrawData.sections.windows.isoLineValue = 5.5f;
  // Makes the opener report failure, after which the user has to learn from a message where the
  // workbook lies.
  opens = false;
  Draw();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].prompt.find("window1iso.xlsx"), std::string::npos);
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Information);
}

}  // namespace
}  // namespace vesk
