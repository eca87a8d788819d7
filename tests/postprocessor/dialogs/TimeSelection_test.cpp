#include "postprocessor/dialogs/TimeSelection.h"

#include <gtest/gtest.h>

#include "postprocessor/state.h"
#include "tests/postprocessor/dialogs/FakeDialogViews.h"

namespace vesk {
namespace {

class TimeSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    TimeDialogState& t = timeSelection.times;
    BuildOutputTimes(t, 1, 30, 1, 0.25);
    t.timeDialogValue = 1;
    t.timeDialogStartDate = {1998, 1, 1};
  }
  FakeTimeView view;
};

TEST_F(TimeSelectionTest, OpensOnThePreselectedDayWithItsDates) {
  ShowTimeDialog(view, 30, 3, 3);
  EXPECT_TRUE(view.sliderVisible);
  EXPECT_EQ(view.sliderMax, 30);
  EXPECT_EQ(view.slider, 3);
  EXPECT_EQ(view.prompt, "...or type a number into the box:");
  EXPECT_EQ(view.first, " 1");
  EXPECT_EQ(view.last, " 30");
  EXPECT_EQ(view.firstDate, "01/01/98 00:00");
  EXPECT_EQ(view.lastDate, "01/30/98 00:00");
  EXPECT_EQ(view.timeLabel, "3.");
  EXPECT_EQ(view.dateLabel, "01/03/98 00:00");
  EXPECT_EQ(timeSelection.times.selectedTimeIndex, 3);
}

TEST_F(TimeSelectionTest, SliderRewritesTheBoxButTypingNeverDoes) {
  view.whileShown = [](FakeTimeView& v) {
    v.SetSliderValue(7);
    EXPECT_EQ(v.typed, "7.");
    EXPECT_EQ(v.dateLabel, "01/07/98 00:00");
    v.Type("01/05/98");
    EXPECT_EQ(v.typed, "01/05/98");
    EXPECT_EQ(v.slider, 5);
    EXPECT_EQ(v.timeLabel, "5.");
    v.Type("12/31/97");  // before the start date: nothing changes
    EXPECT_EQ(v.slider, 5);
    v.Type("a-9,x");     // only the digit gets through
    EXPECT_EQ(v.typed, "9");
  };
  ShowTimeDialog(view, 30, 1, 1);
  EXPECT_EQ(timeSelection.times.selectedTimeIndex, 9);
}

TEST_F(TimeSelectionTest, WithoutASliderTheLastTypedDayIsTheChoice) {
  TimeDialogState& t = timeSelection.times;
  BuildOutputTimes(t, 0, 40000, 1, 0.25);
  t.timeDialogValue = kNoDateBase;
  view.whileShown = [](FakeTimeView& v) { v.Type("123.4"); };
  ShowTimeDialog(view, 40000, 0, 1);
  EXPECT_FALSE(view.sliderVisible);
  EXPECT_EQ(view.prompt, "Type a number into the box:");
  EXPECT_EQ(view.dateLabel, "");  // no date base, no dates
  EXPECT_EQ(t.outputTimes[t.selectedTimeIndex], 123);
}

}  // namespace
}  // namespace vesk
