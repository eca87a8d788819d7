/*
 * Drives ShowTimeDialog over a real form, with a script working the controls while the dialog is
 * open. The list of times comes from the global timeSelection.times, so it must be filled before
 * the call, and the chosen index is read back from the same place. Slider, box and labels follow
 * one choice: moving the slider rewrites the box, while typing moves the slider and leaves the
 * typed text alone.
 */
#include "postprocessor/dialogs/TimeSelection.h"

#include <gtest/gtest.h>

#include "platform/forms/Application.h"
#include "platform/forms/ModalScript.h"
#include "postprocessor/dialogs/frmtime.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

class TimeSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    TimeDialogState& t = timeSelection.times;
    // Daily times from day 1, with day 1 dated January 1: entry n is day n and also January n,
    // which lets the tests compare index, day and date directly.
    BuildOutputTimes(t, 1, 30, 1, 0.25);
    t.timeDialogValue = 1;
    t.timeDialogStartDate = {1998, 1, 1};
  }
  // The form is a member: the application must exist before it.
  bool application = (forms::EnsureApplication(), true);
  dialogs::frmtime form;
  forms::ModalScript script;
};

TEST_F(TimeSelectionTest, OpensOnThePreselectedDayWithItsDates) {
  // No step is scripted; the controls are read after the call returns and still hold what the
  // dialog showed.
  ShowTimeDialog(form, 30, 3, 3);
  EXPECT_TRUE(form.tscroll.Visible());
  EXPECT_EQ(form.tscroll.Max(), 30);
  EXPECT_EQ(form.tscroll.Value(), 3);
  EXPECT_EQ(form.Label4.Caption(), "...or type a number into the box:");
  EXPECT_EQ(form.lblt1.Caption(), " 1");
  EXPECT_EQ(form.lblt2.Caption(), " 30");
  EXPECT_EQ(form.lblt1b.Caption(), "01/01/98 00:00");
  EXPECT_EQ(form.lblt2b.Caption(), "01/30/98 00:00");
  EXPECT_EQ(form.lbltime.Caption(), "3.");
  EXPECT_EQ(form.lbltime2.Caption(), "01/03/98 00:00");
  EXPECT_EQ(timeSelection.times.selectedTimeIndex, 3);
}

TEST_F(TimeSelectionTest, SliderRewritesTheBoxButTypingNeverDoes) {
  script.Then([&](forms::Form&) {
    form.tscroll.SetValue(7);
    EXPECT_EQ(form.txttime.Text(), "7.");
    EXPECT_EQ(form.lbltime2.Caption(), "01/07/98 00:00");
    // The slider has just written "7." into the box, so it is emptied before a new text is typed.
    form.txttime.SetText("");
    form.txttime.Type("01/05/98");
    EXPECT_EQ(form.txttime.Text(), "01/05/98");
    EXPECT_EQ(form.tscroll.Value(), 5);
    EXPECT_EQ(form.lbltime.Caption(), "5.");
    form.txttime.SetText("12/31/97");  // pasted, before the start date: nothing changes
    EXPECT_EQ(form.tscroll.Value(), 5);
    form.txttime.SetText("");
    form.txttime.Type("a-9,x");  // only the digit gets through
    EXPECT_EQ(form.txttime.Text(), "9");
    form.cmdok.Press();
  });
  ShowTimeDialog(form, 30, 1, 1);
  EXPECT_EQ(timeSelection.times.selectedTimeIndex, 9);
}

TEST_F(TimeSelectionTest, WithoutASliderTheLastTypedDayIsTheChoice) {
  TimeDialogState& t = timeSelection.times;
  BuildOutputTimes(t, 0, 40000, 1, 0.25);
  t.timeDialogValue = kNoDateBase;
  script.Then([&](forms::Form&) {
    form.txttime.SetText("");
    form.txttime.Type("123.4");
    form.cmdok.Press();
  });
  ShowTimeDialog(form, 40000, 0, 1);
  EXPECT_FALSE(form.tscroll.Visible());
  EXPECT_FALSE(form.Label3.Visible());
  EXPECT_EQ(form.Label4.Caption(), "Type a number into the box:");
  EXPECT_EQ(form.lbltime2.Caption(), "");  // no date base, no dates
  // Days start at 0 but entries at 1, so day 123 is entry 124; the choice is therefore compared by
  // its day, the nearest one to 123.4.
  EXPECT_EQ(t.outputTimes[t.selectedTimeIndex], 123);
}

}  // namespace
}  // namespace vesk
