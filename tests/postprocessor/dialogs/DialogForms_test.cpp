// The dialog forms over the real controls, offscreen: their handlers are wired to the controls.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include "platform/forms/Application.h"
#include "platform/forms/FormsImpl.h"
#include "platform/forms/ModalScript.h"
#include "postprocessor/dialogs/frmcheck.h"
#include "postprocessor/dialogs/frmcriteria.h"
#include "postprocessor/dialogs/frmtime.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {
namespace {

// Each test creates its form as a local variable, after SetUp has made the application and reset
// the state, so no form outlives its test.
class DialogFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication();
    ResetProgramState();
  }
};

TEST_F(DialogFormsTest, TimeFormTakesTypedDaysOnly) {
  frmtime form;
  // Days 1 to 3 in steps of 0.5 give 1, 1.5, 2, 2.5 and 3. Indexes count from 1, so index 4 is day
  // 2.5, while the typed 2.3 falls between indexes 3 and 4.
  BuildOutputTimes(timeSelection.times, 1, 3, 0.5, 0);
  form.txttime.Type("2.3x");
  EXPECT_EQ(form.txttime.Text(), "2.3");
  EXPECT_EQ(timeSelection.times.selectedTimeIndex, 4);  // day 2.5
  EXPECT_EQ(form.lbltime.Caption(), "2.5");
  form.cmdok.Press();
  EXPECT_EQ(timeSelection.times.selectedTimeIndex, 4);
}

TEST_F(DialogFormsTest, TimeFormSliderAndBoxFollowEachOther) {
  frmtime form;
  TimeDialogState& t = timeSelection.times;
  BuildOutputTimes(t, 1, 30, 1, 0.25);
  t.timeDialogValue = 1;
  t.timeDialogStartDate = {1998, 1, 1};
  forms::ModalScript script;
  script.Then([&](forms::Form&) {
    EXPECT_TRUE(form.tscroll.Visible());
    EXPECT_TRUE(form.Label3.Visible());
    EXPECT_EQ(form.tscroll.Max(), 30);
    EXPECT_EQ(form.tscroll.Value(), 3);
    // The form's control has no call for dragging, so the test reaches the Qt scroll bar behind
    // it. Setting the value while the slider is down imitates a drag, and the text must follow
    // before the thumb is released.
    auto* bar = static_cast<QScrollBar*>(form.tscroll.Handle().widget.data());
    bar->setSliderDown(true);  // the user drags the thumb
    bar->setValue(7);
    EXPECT_EQ(form.txttime.Text(), "7.");
    EXPECT_EQ(form.lbltime2.Caption(), "01/07/98 00:00");
    bar->setSliderDown(false);
    // The drag left "7." in the box; clearing it lets the typed date stand alone.
    form.txttime.SetText("");
    form.txttime.Type("01/05/98");
    // With January 1 as day 1, January 5 is day 5, which is also slider position 5.
    EXPECT_EQ(form.tscroll.Value(), 5);
    EXPECT_EQ(form.lbltime.Caption(), "5.");
    EXPECT_EQ(form.txttime.Text(), "01/05/98") << "typing moves the slider, never the text";
    // One step takes the slider from 5 to 6. Unlike typing, moving the slider does rewrite the
    // text, so the date gives way to "6.".
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form.txttime.Text(), "6.");
    form.cmdok.Press();
  });
  // The queued steps run inside this call. Its arguments supply the maximum of 30 and the starting
  // position of 3 checked there.
  ShowTimeDialog(form, 30, 3, 3);
  EXPECT_EQ(script.shownCaptions, (std::vector<std::string>{"Select Time"}));
  EXPECT_EQ(t.selectedTimeIndex, 6);
}

TEST_F(DialogFormsTest, CriteriaFormRunsItsHandlers) {
  frmcriteria form;
  // The legend handler stores into the current window, so this must be set before the legend text
  // changes.
  programFlags.currentWindow = 1;
  form.AddConstituentEntry("Tracer\tg/m3");
  form.AddConstituentEntry("DO\tmg/l");
  // Check1 counts from 0 while the lists are numbered from 1, so element 1 is the box of
  // lstconst2.
  form.Check1[1]->SetValue(1);
  EXPECT_EQ(form.lstconst2.ListIndex(), 0);
  form.txtlegend.SetText(" ");
  EXPECT_EQ(form.txtlegend.Text(), "...");
  EXPECT_EQ(portfolio.window[1].criteriaLegend, "...");
}

TEST_F(DialogFormsTest, CheckFormListsErrorsAndWarnings) {
  frmcheck form;
  form.SetErrors({"Files types do not match"});
  form.SetWarnings({"Run lengths do not match", "Starting time for animation must be adjusted"});
  EXPECT_EQ(form.Caption(), "Compatibility Check");
  EXPECT_EQ(form.List1.ListCount(), 1);
  EXPECT_EQ(form.List2.List(1), "Starting time for animation must be adjusted");

  // What the lists show: red errors on the window colour, yellow warnings on black.
  form.Show();
  // Lets Qt handle the pending show and paint events before the lists are grabbed.
  forms::Application::DoEvents();
  // Returns the number of pixels matching the colour test and the total number of pixels, so a
  // caller can check an absolute amount or a share.
  auto count = [](forms::ListBox& list, auto colour) {
    const QImage shown = list.Handle().widget->grab().toImage();
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) n += colour(shown.pixelColor(x, y)) ? 1 : 0;
    return std::pair{n, shown.width() * shown.height()};
  };
  // The thresholds are loose because smoothed text edges blend with the background; only the
  // strongly coloured pixels count.
  auto red = [](const QColor& c) { return c.red() > 160 && c.green() < 80 && c.blue() < 80; };
  auto yellow = [](const QColor& c) { return c.red() > 160 && c.green() > 160 && c.blue() < 80; };
  auto black = [](const QColor& c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; };
  EXPECT_GT(count(form.List1, red).first, 20) << "error text in red";
  EXPECT_GT(count(form.List2, yellow).first, 20) << "warning text in yellow";
  // Text covers only a small part of the list, so a black background must fill more than half of
  // it.
  const auto [dark, all] = count(form.List2, black);
  EXPECT_GT(dark, all / 2) << "on the window-frame colour";
  form.Hide();
}

}  // namespace
}  // namespace vesk::dialogs
