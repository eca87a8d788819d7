/*
 * Draws dam release curves from a small synthetic run and checks what the draw leaves behind. A
 * test changes the run's layout if it needs to, writes it, adds items and then draws. The results
 * are read back from the curve points in the shared draw data, the canvas pixels, the side file
 * and the prompter's messages. Curve k belongs to the item added as number k, so the order of the
 * AddItem calls matters.
 */
#include "postprocessor/render/DamReleasesPlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PLOTS1.h"
#include "tests/postprocessor/render/CurveFixture.h"

namespace vesk {
namespace {

using curvetest::CurveRun;
using curvetest::RecordValue;

class DamReleasesPlotTest : public ::testing::Test, public curvetest::CurveTest {
 protected:
  // The plot returns its reports instead of showing them; they are shown here after the draw, so a
  // failed read reaches the prompter.
  void Draw(int device = 0) {
    base::ShowMessages(RenderReports(DrawDamReleasesPlot(Area(1, device))));
  }
  graphics::Color At(double day, double y) { return window.Canvas().Point(day, y); }
};

TEST_F(DamReleasesPlotTest, TemperatureAndConstituentsComeFromTheirPositionsAfterTheFlow) {
  Write(CurveRun(5));
  // With 1 branch and 6 segments the flow is value 8 of the time record, the temperature value 9
  // and constituent 5 value 9 + 5 = 14. Output 3 therefore gives 23 and 103.
  AddItem(kDamReleases, 22, 0);
  AddItem(kDamReleases, 5, 2);
  Draw();
  const auto temperature = Curve(1), constituent = Curve(2);
  ASSERT_EQ(temperature.size(), 5u);
  ASSERT_EQ(constituent.size(), 5u);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(temperature[size_t(n - 1)], std::make_pair(float(n), 20.0f + float(n)));
    EXPECT_EQ(constituent[size_t(n - 1)].second, 100.0f + float(n));
  }
  EXPECT_EQ(sharedDrawData.curves.curveSourceKey[1][1], folder.File("run.w2p"));
}

TEST_F(DamReleasesPlotTest, NoReleaseIsAGapThatNothingBridgesAndALoneValueIsADot) {
  testsupport::PlotFileLayout run = CurveRun(12);
  // A zero flow and a negative one both count as no release. Gaps at 5, 6 and 8 leave the runs
  // 1..4 and 9..12 and the single output 7.
  for (int n : {5, 6, 8}) RecordValue(run.outputs[size_t(n - 1)], curvetest::ReleaseFlowPosition()) = n == 8 ? -1.0f : 0.0f;
  // A constant 50 keeps the curve level, so the pixels between two days can be probed at one
  // height.
  for (auto& out : run.outputs) RecordValue(out, curvetest::ReleaseFlowPosition() + 1) = 50;
  Write(run);
  AddItem(kDamReleases, 22, 0).itemUseDefaultColor = 0;
  portfolio.item[1].itemPlotColor = 4;
  Draw();
  const auto curve = Curve(1);
  ASSERT_EQ(curve.size(), 12u);
  // The gaps stay in the curve as marked points, which is why the count is still 12.
  for (int n : {5, 6, 8}) EXPECT_EQ(curve[size_t(n - 1)].second, kNoReleaseValue) << n;
  const graphics::Color red = graphics::PaletteColor(4);
  EXPECT_EQ(At(2.5, 50), red);
  EXPECT_EQ(At(10.5, 50), red);
  EXPECT_NE(At(5.5, 50), red) << "no bridge across the gap";
  EXPECT_NE(At(7.5, 50), red);
  EXPECT_EQ(At(7, 50), red) << "output 7 stands alone between gaps";
  EXPECT_TRUE(window.Canvas().SavePng("dam_releases.png"));
}

TEST_F(DamReleasesPlotTest, TheSideFileHoldsEveryPointFromTheFirstOn) {
  Write(CurveRun(3));
  AddItem(kDamReleases, 22, 0).itemRunName = "run";
  Draw();
  // Two heading lines come first, then one line per point with its day and value.
  const std::vector<std::string> expected = {"----New Line", " run Dam releases", " 1             21 ", " 2             22 ",
                                             " 3             23 "};
  EXPECT_EQ(SideFileLines(), expected);
  portfolio.window[1].showLegend = 0;
  Draw();
  // Without the legend the heading lines are absent. The file holds just the three points, so the
  // second draw replaced the first one's text instead of adding to it.
  EXPECT_EQ(SideFileLines(), std::vector<std::string>(expected.begin() + 2, expected.end()));
}

TEST_F(DamReleasesPlotTest, TheXMaximumEndsTheCurveBeforeTheRecordBeyondIt) {
  Write(CurveRun(20));
  // Output n lies on day n. Days 1..3 fall before the minimum and day 10 is past the maximum,
  // which leaves days 4..9, six points.
  portfolio.window[1].xMin = 3.5f, portfolio.window[1].xMax = 9.5f;
  AddItem(kDamReleases, 22, 0);
  Draw();
  const auto curve = Curve(1);
  ASSERT_EQ(curve.size(), 6u);
  EXPECT_EQ(curve.front().first, 4);
  EXPECT_EQ(curve.back().first, 9);
}

TEST_F(DamReleasesPlotTest, AConstituentBeyondTheRecordEndsItsCurve) {
  Write(CurveRun(4));
  // Its position would be 9 + 1600 = 1609. The curve stays empty, and the item after it is still
  // drawn in full.
  AddItem(kDamReleases, 1600, 0);
  AddItem(kDamReleases, 22, 0);
  Draw();
  EXPECT_TRUE(Curve(1).empty());
  EXPECT_EQ(Curve(2).size(), 4u);
}

TEST_F(DamReleasesPlotTest, AMissingRunIsReportedAndKeepsItsLegendRowWithoutACurve) {
  Write(CurveRun(3));
  AddItem(kDamReleases, 22, 0).itemRunName = "gone";
  // A stale count is planted here, so the empty curve below shows that an unreadable run clears
  // its item's points.
  sharedDrawData.curves.curvePointCount[1] = 5;
  AddItem(kDamReleases, 22, 0);
  AddItem(kDamReleases, 22, 0).itemRunName = "lost";
  const RenderResult result = DrawDamReleasesPlot(Area());
  EXPECT_TRUE(prompter.messages.empty()) << "the driver shows the messages once the draw is done";
  base::ShowMessages(RenderReports(result));
  // One message per unreadable run, in the order of the items.
  ASSERT_EQ(prompter.messages.size(), 2u);
  const std::string files[] = {"gone.w2p", "lost.w2p"};
  for (size_t m = 0; m < 2; ++m) {
    EXPECT_EQ(prompter.messages[m].prompt.find("Fatal Error reading geometry in file: " + folder.File(files[m])), 0u) << m;
    EXPECT_EQ(prompter.messages[m].icon, base::MsgIcon::Exclamation) << m;
  }
  EXPECT_TRUE(Curve(1).empty());
  EXPECT_EQ(Curve(2).size(), 3u);
  const std::vector<std::string> lines = SideFileLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], " gone Dam releases");
  // The heading of the next item follows at once, because the unreadable run wrote no points.
  EXPECT_EQ(lines[2], "----New Line");
}

TEST_F(DamReleasesPlotTest, EscKeepsTheKeyAndTheCaptionReturns) {
  Write(CurveRun(100));
  for (int n = 0; n < 3; ++n) AddItem(kDamReleases, 22, 0);
  // The fixture's maximum of 50 would end the curves halfway; 200 lets all 100 days in.
  portfolio.window[1].xMax = 200;
  window.escAtRefresh = 6;  // item 1: its row and points 30, 60, 90; item 2: its row and point 30
  Draw();
  EXPECT_EQ(Curve(1).size(), 100u);
  EXPECT_EQ(Curve(2).size(), 30u);
  EXPECT_TRUE(Curve(3).empty());
  EXPECT_EQ(sharedDrawData.curves.curveSourceKey[1][2], folder.File("run.w2p")) << "the key stays after Esc";
  ASSERT_FALSE(window.captions.empty());
  EXPECT_EQ(window.captions.front(), "sample-3 working... 30");
  EXPECT_EQ(window.caption, "sample-3");
}

}  // namespace
}  // namespace vesk
