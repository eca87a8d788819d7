// The openers of "Select Time" for an item's start time and legend day: the list of the run's
// output times, the preselection, the slider limit, and runs whose times cannot be listed.
#include "postprocessor/dialogs/TimeDialogSetup.h"

#include <gtest/gtest.h>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/ModalScript.h"
#include "postprocessor/dialogs/frmtime.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

class TimeDialogSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    portfolio.itemCount = 1;
    item().itemModelType = kPlotFileRun;
    item().itemStartDate = {1999, 3, 1};
    Run(1, 10.3, 1, 0);
  }
  static PortfolioItem& item() { return portfolio.item[1]; }
  static void Run(double first, double last, double days, double hours) {
    auto& times = runs.runHeader[1].runTimes;
    times[kFirstDayColumn] = first;
    times[kEndDayColumn] = last;
    times[kIntervalDaysColumn] = days;
    times[kIntervalHoursColumn] = hours;
  }
  // Shows the dialog, pressing OK at once; what it showed is kept.
  void PressOk() {
    script.Then([this](forms::Form&) {
      sliderShown = form.tscroll.Visible();
      sliderValue = form.tscroll.Value();
      allPagesShown = form.chktime.Visible();
      prompt = form.Label4.Caption();
      form.cmdok.Press();
    });
  }
  const TimeDialogState& times() const { return timeSelection.times; }

  bool application = (forms::EnsureApplication(), true);
  dialogs::frmtime form;
  forms::ModalScript script;
  base::ScriptedPrompter prompter;
  bool sliderShown = false, allPagesShown = false;
  int32_t sliderValue = 0;
  std::string prompt;
};

TEST_F(TimeDialogSetupTest, TheListRunsFromTheFirstDayAndTakesATimeUpToAQuarterIntervalBeyondTheLast) {
  struct Case {
    double last;
    int32_t count;
  };
  for (const Case c : {Case{10.3, 10}, Case{10.8, 11}, Case{1, 1}}) {
    SCOPED_TRACE(c.last);
    Run(1, c.last, 1, 0);
    item().itemPlotOptions[1] = 1;
    PressOk();
    ASSERT_TRUE(SetupTimeDialogStart(form, 1));
    EXPECT_EQ(times().outputTimeCount, c.count);
    EXPECT_EQ(times().outputTimes[c.count], c.count);
    EXPECT_TRUE(sliderShown);
    EXPECT_EQ(form.tscroll.Max(), c.count);  // a single time: the slider runs from 1 to 1
  }
}

TEST_F(TimeDialogSetupTest, SixHourlyTimesLandOnWholeDays) {
  Run(1, 30, 0, 6);
  item().itemPlotOptions[2] = 1;
  PressOk();
  ASSERT_TRUE(SetupTimeDialogLegend(form, 1));
  EXPECT_EQ(times().outputTimeCount, 117);
  EXPECT_EQ(times().outputTimes[2], 1.25);
  for (int32_t i = 5; i <= times().outputTimeCount; i += 4) EXPECT_EQ(times().outputTimes[i], 1 + (i - 1) / 4);
}

TEST_F(TimeDialogSetupTest, TheStoredTimeIsAnOutputTimeAndTheDialogOpensOnTheNearestOne) {
  // 4.4: no time within a quarter interval, so the answer stays the first entry unless the slider
  // moves; the day written into the box puts the slider on day 4.
  item().itemPlotOptions[1] = 4.4;
  PressOk();
  programFlags.reloadData = 0;
  ASSERT_TRUE(SetupTimeDialogStart(form, 1));
  EXPECT_EQ(sliderValue, 4);
  EXPECT_EQ(item().itemPlotOptions[1].Number(), 4);
  EXPECT_EQ(programFlags.reloadData, 1);
  EXPECT_TRUE(allPagesShown);
  EXPECT_FALSE(form.chktime.Visible());  // hidden again, its value still readable

  // Within a quarter interval: preselected.
  item().itemPlotOptions[2] = 7.2;
  PressOk();
  ASSERT_TRUE(SetupTimeDialogLegend(form, 1));
  EXPECT_EQ(sliderValue, 7);
  EXPECT_FALSE(allPagesShown);
  EXPECT_EQ(item().itemPlotOptions[2].Number(), 7);
  EXPECT_EQ(item().itemPlotOptions[1].Number(), 4);
}

TEST_F(TimeDialogSetupTest, BeyondThirtyTwoThousandTimesThereIsNoSliderAndThePreselectionIsTheAnswer) {
  Run(1, 40000, 1, 0);
  item().itemPlotOptions[1] = 35000.1;
  PressOk();
  ASSERT_TRUE(SetupTimeDialogStart(form, 1));
  EXPECT_FALSE(sliderShown);
  EXPECT_EQ(prompt, "Type a number into the box:");
  EXPECT_EQ(item().itemPlotOptions[1].Number(), 35000);
}

TEST_F(TimeDialogSetupTest, ACommandFileRunStepsByItsOwnIntervalWithoutDates) {
  item().itemModelType = kCommandFileRun;
  runs.runHeader[1].runTimes[kCommandRunIntervalColumn] = 0.5;
  Run(1, 3.2, 9, 9);  // the plot-file interval is not used
  item().itemPlotOptions[2] = 2.5;
  PressOk();
  ASSERT_TRUE(SetupTimeDialogLegend(form, 1));
  EXPECT_EQ(times().outputTimeCount, 5);  // 1 .. 3; no allowance beyond the last day
  EXPECT_EQ(times().timeDialogValue, kNoDateBase);
  EXPECT_EQ(item().itemPlotOptions[2].Number(), 2.5);
}

TEST_F(TimeDialogSetupTest, TimesThatCannotBeListedAreReportedAndTheDialogStaysClosed) {
  struct Case {
    const char* what;
    double last, days, hours;
  };
  const Case cases[] = {
      {"no interval", 10, 0, 0},
      {"a negative interval", 10, -1, 0},
      {"a corrupt header asking for billions of times", 4e9, 0, 0.001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(1, c.last, c.days, c.hours);
    item().itemPlotOptions[1] = 3;
    programFlags.reloadData = 0;
    prompter.messages.clear();
    EXPECT_FALSE(SetupTimeDialogStart(form, 1));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(script.shownNames.size(), 0u);
    EXPECT_EQ(item().itemPlotOptions[1].Number(), 3);
    EXPECT_EQ(programFlags.reloadData, 0);
  }
  EXPECT_NE(prompter.messages[0].prompt.find("cannot be listed"), std::string::npos);
}

TEST_F(TimeDialogSetupTest, AnItemOfNoKnownRunKindOpensNothing) {
  item().itemModelType = 0;
  EXPECT_FALSE(SetupTimeDialogStart(form, 1));
  EXPECT_EQ(script.shownNames.size(), 0u);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST(DayToDateTextExample, HalfADayIntoTheFirstOutputDayPlusThreeQuarters) {
  EXPECT_EQ(DayToDateText(60.5, {1999, 3, 1}, 61.25), "03/02/99 06:00");
}

}  // namespace
}  // namespace vesk
