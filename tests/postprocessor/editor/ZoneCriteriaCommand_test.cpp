#include "postprocessor/editor/ZoneCriteriaCommand.h"

#include "tests/postprocessor/editor/EditorFixture.h"

namespace vesk {
namespace {

class ZoneCriteriaCommandTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    testsupport::PlotFileLayout run = VolumeRun();
    run.segments = 7;
    run.upstreamSegments = {2};
    run.downstreamSegments = {5};
    run.segmentLengths.assign(7, 1000.f);
    StartEditor(run);
    Choose(kZoneVolume);
    view.ClickWindow(2);
  }
  PlotWindowSettings& Window() { return portfolio.window[2]; }
};

TEST_F(ZoneCriteriaCommandTest, LimitListsOfTheChosenBranch) {
  Window().zoneDownstreamSegment = 0;  // outside the branch: the whole branch is taken
  Window().zoneUpstreamSegment = 0;
  view.criteria.whileShown = [](FakeCriteriaView& dialog) {
    EXPECT_TRUE(dialog.zoneLimitsShown);
    EXPECT_EQ(dialog.downstream, (std::vector<std::string>{"0.", "1.", "2.", "3."}));
    EXPECT_EQ(dialog.upstream, (std::vector<std::string>{"1.", "2.", "3.", "US Boundary"}));
    EXPECT_EQ(dialog.downstreamIndex, 0);
    EXPECT_EQ(dialog.upstreamIndex, 3);
    dialog.SetDownstreamIndex(1);
    dialog.SetUpstreamIndex(1);
    CriteriaCancelClick(dialog);  // the limits are stored by OK and Cancel alike
  };
  ZoneCriteriaClick(view);
  EXPECT_EQ(view.criteria.shown, 1);
  EXPECT_EQ(Window().zoneDownstreamSegment, 3);
  EXPECT_EQ(Window().zoneUpstreamSegment, 3);
  EXPECT_EQ(programFlags.currentWindow, 2);
  EXPECT_EQ(criteriaDialog.criteriaFromPlotWindow, 0);
  EXPECT_EQ(portfolio.portfolioChanged, 1);
  EXPECT_EQ(programFlags.ignoreEvents, 0);
}

TEST_F(ZoneCriteriaCommandTest, DefaultLegendIsRebuiltAndStoredCriteriaKept) {
  Window().criteriaConstituent2 = 12;
  Window().criteriaLowerBound2 = 5;
  Window().criteriaUpperBound2 = 8;
  Window().criteriaDefaultLegend = 1;
  Window().zoneDownstreamSegment = 3;
  Window().zoneUpstreamSegment = 4;
  view.criteria.whileShown = [](FakeCriteriaView& dialog) {
    EXPECT_EQ(dialog.downstreamIndex, 1);
    EXPECT_EQ(dialog.upstreamIndex, 2);
    EXPECT_TRUE(dialog.checked[2]);
    EXPECT_EQ(dialog.entries.size(), 6u);  // three constituents, then 22 to 24
    dialog.SetListIndex(1, 0);             // criterion 1 on Tracer, 0 to 100
    CriteriaOkClick(dialog);
  };
  ZoneCriteriaClick(view);
  EXPECT_EQ(Window().criteriaLegend, "Zone:0<Tracer<100,5<DO<8");
  EXPECT_EQ(Window().criteriaConstituent1, 1);
  EXPECT_EQ(Window().zoneUpstreamSegment, 4);
}

}  // namespace
}  // namespace vesk
