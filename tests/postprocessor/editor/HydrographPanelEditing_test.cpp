// A click in the plot area of an Animation window's hydrograph panel moves the animation to the
// output day nearest the clicked day.
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/editor/HydrographPanelEditing.h"

#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

using vesk::portfolio;
using vesk::sharedDrawData;

class HydrographPanelClick : public PlotWindowTest {
 protected:
  // Animation windows 1 and 3 on the sample's run; window 1 shows a panel over outputs 1 to 11
  // across x 0..100.
  void SetUp() override {
    PlotWindowTest::SetUp();
    ASSERT_TRUE(StartOnSample());
    vesk::CopyPortfolioItem(1, 4);
    portfolio.item[4].itemWindow = 3;
    Window().cmdgoplot_Click();
    const vesk::RunHeader& run = vesk::runs.runHeader[1];
    first = run.runTimes[vesk::kFirstDayColumn];
    interval = run.runTimes[vesk::kIntervalDaysColumn] + run.runTimes[vesk::kIntervalHoursColumn] / 24;
    ASSERT_GT(interval, 0);
    vesk::PlotWindowSettings& s = portfolio.window[1];
    s.hydrographFlag = 1;
    s.hgXMin = first;
    s.hgXMax = first + 10 * interval;
    vesk::DrawCacheOf(1).hitBoxes.hgPlotBox = {0, 100, 0, 50};
    sharedDrawData.sections.windows.windowRecord[1] = sharedDrawData.sections.windows.windowRecord[3] = 1;
    vesk::plotClick.clickHandled = 0;
  }
  // A click at x across the panel of window 1.
  void Click(double x, int button) {
    vesk::pointer.mouseX = static_cast<float>(x);
    vesk::pointer.mouseY = 20;
    vesk::pointer.leftButtonDown = button == 1 ? 1 : 0;
    vesk::EditHydrographPlotArea(1);
  }
  std::pair<int32_t, int32_t> Records() const {
    const auto& record = sharedDrawData.sections.windows.windowRecord;
    return {record[1], record[3]};
  }

  double first = 0, interval = 0;
};

TEST_F(HydrographPanelClick, ALeftClickMovesEveryAnimationWindowARightClickOnlyThisOne) {
  // Midway between outputs 3 and 4 the later one is shown.
  Click(25, 1);
  EXPECT_EQ(Records(), std::make_pair(4, 4));
  EXPECT_EQ(vesk::plotClick.clickHandled, 1);
  EXPECT_FLOAT_EQ(sharedDrawData.sections.windows.windowRecordDay[1], static_cast<float>(first + 3 * interval));
  EXPECT_EQ(vesk::plotCommand.redrawSameFrame, 0);

  Click(100, 2);
  EXPECT_EQ(Records(), std::make_pair(11, 4));
  // A window that shows only its panel moves the others on any click.
  portfolio.window[1].hydrographFlag = 2;
  Click(0, 2);
  EXPECT_EQ(Records(), std::make_pair(1, 1));
  EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(HydrographPanelClick, ADayBeforeTheFirstOutputMovesNothing) {
  portfolio.window[1].hgXMin = first - 10 * interval;
  sharedDrawData.sections.windows.windowRecord[1] = sharedDrawData.sections.windows.windowRecord[3] = 5;
  Click(10, 1);
  EXPECT_EQ(Records(), std::make_pair(5, 5));
  EXPECT_EQ(vesk::plotClick.clickHandled, 1);
}

TEST_F(HydrographPanelClick, AWindowOfSeveralAnimationItemsMovesByItsMainItem) {
  // A second Animation item in window 3 whose run writes every other day: the window's frame is
  // drawn from its first item, so that item's run picks the record.
  vesk::CopyPortfolioItem(4, 5);
  vesk::runs.runHeader[5].runTimes[vesk::kIntervalDaysColumn] *= 2;
  vesk::runs.runHeader[5].runTimes[vesk::kIntervalHoursColumn] *= 2;
  ASSERT_EQ(vesk::DrawCacheOf(3).mainItem, 4);
  Click(60, 1);
  EXPECT_EQ(Records(), std::make_pair(7, 7));
}

}  // namespace
}  // namespace vesktest
