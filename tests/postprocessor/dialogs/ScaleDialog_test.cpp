// The scale dialog and the editing of a scale through it: the checks of typed values and their
// messages, typed dates, Use Default, and Change all windows.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/ModalScript.h"
#include "postprocessor/dialogs/ScaleDialog.h"
#include "postprocessor/dialogs/frmscale.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {
namespace {

// Each test queues an Answer and then calls EditScale, which shows the form, lets the queued step
// fill it in, and calls the Redraw callback for each window to draw. The form is made in SetUp and
// not as a plain member because the application must exist first, and it is kept between edits
// within a test.
class ScaleEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication();
    ResetProgramState();
    form = std::make_unique<frmscale>();
  }

  // The dialog answered by typing into its boxes and pressing OK.
  void Answer(const std::string& min, const std::string& max, const std::string& step, bool useDefault = false,
              bool changeAll = false, bool dates = false) {
    // Captures by value because the step runs later, inside EditScale, when the arguments of
    // Answer no longer exist.
    modal.Then([=](forms::Form& f) {
      auto& d = static_cast<frmscale&>(f);
      EXPECT_EQ(programFlags.ignoreEvents, 0) << "handlers act while the user works";
      if (useDefault) d.chkscale.SetValue(1);
      if (!useDefault) {
        d.txtmin.SetText(min);
        d.txtmax.SetText(max);
        d.txtstep.SetText(step);
      }
      // Set either way, because the form is reused and a tick left by an earlier answer would
      // otherwise carry over.
      d.chkall.SetValue(changeAll ? 1 : 0);
      // The date box is offered only for some axes, so a request for dates is dropped when the box
      // is hidden.
      if (d.chkdate.Visible()) d.chkdate.SetValue(dates ? 1 : 0);
      d.cmdscaledone.Press();
    });
  }

  // Redraws as the plot driver does them: the window drawn, reloadData used up.
  std::function<void(int)> Redraw() {
    return [this](int k) {
      redrawn.push_back(k);
      // The flag is logged before it is cleared, so a 1 for a later window proves that EditScale
      // raised it again for that window.
      reloads.push_back(programFlags.reloadData);
      programFlags.reloadData = 0;
    };
  }

  static PlotWindowSettings& Window(int k) { return portfolio.window[static_cast<size_t>(k)]; }

  base::ScriptedPrompter prompter;
  forms::ModalScript modal;
  std::unique_ptr<frmscale> form;
  frmscale& dialog() { return *form; }
  std::vector<int> redrawn;
  std::vector<int16_t> reloads;
};

TEST_F(ScaleEditing, TypedValuesAreCheckedInOrderWithTheSystemsMessages) {
  struct Case {
    const char* min;
    const char* max;
    const char* step;
    const char* message;  // "" when accepted
  };
  // The order of the checks is characters, step above 0, min below max, then step size: 50/10/0
  // breaks two rules and reports the step. The size limit shows at 50 steps: 100/2, 0.5/0.01 and
  // 200/4 are accepted, while 100/1.9, about 52.6, is refused. A date counts as invalid characters
  // here because this is a Y axis.
  const Case cases[] = {
      {"", "100", "2", "One of the scale parameters contains an invalid character."},
      {"0", "100", "2x", "One of the scale parameters contains an invalid character."},
      {"1/11/2000", "100", "2", "One of the scale parameters contains an invalid character."},
      {"50", "10", "0", "Scale step must be > 0."},
      {"0", "100", "-5", "Scale step must be > 0."},
      {"7", "7", "1", "Scale min must be less than scale max."},
      {"10", "0", "1", "Scale min must be less than scale max."},
      {"0", "100", "1.9", "Scale step is too small."},
      {"0", "100", "2", ""},
      {" 0", "0.5 ", "0.01", ""},
      {"-1E2", "1e2", "4", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.min) + " / " + c.max + " / " + c.step);
    PlotWindowSettings& s = Window(2);
    // Each case starts from a fresh window. The stored maximum of 9 is not typed in any case, so
    // finding it afterwards proves the entry was not stored.
    s = PlotWindowSettings{};
    s.windowType = kProfile;
    s.yMin = 3, s.yMax = 9, s.yStep = 1;
    prompter.messages.clear();
    redrawn.clear();
    portfolio.portfolioChanged = 0;
    Answer(c.min, c.max, c.step);
    EditScale(dialog(), MainYScale(), 2, Redraw());
    EXPECT_EQ(redrawn, std::vector<int>{2});
    // A refused entry gives one message and switches the axis to its default, while an accepted
    // one stores the values and marks the portfolio changed.
    if (*c.message != '\0') {
      ASSERT_EQ(prompter.messages.size(), 1u);
      EXPECT_EQ(prompter.messages[0].prompt, std::string(c.message) + "\rDefaults will be used.");
      EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
      EXPECT_EQ(s.yScaleDefault, 1);
      EXPECT_FLOAT_EQ(s.yMax, 9) << "the stored scale is left to the redraw";
      EXPECT_EQ(portfolio.portfolioChanged, 0);
      EXPECT_EQ(reloads.back(), 1);
    } else {
      EXPECT_TRUE(prompter.messages.empty());
      EXPECT_EQ(s.yScaleDefault, 0);
      // The expected value goes through the same number reader, which accepts the blank in " 0"
      // and the exponent in "-1E2".
      EXPECT_FLOAT_EQ(s.yMin, static_cast<float>(base::ReadNumber(c.min)));
      EXPECT_FLOAT_EQ(s.yMax, static_cast<float>(base::ReadNumber(c.max)));
      EXPECT_EQ(portfolio.portfolioChanged, 1);
      EXPECT_EQ(reloads.back(), 0) << "a Profile window is not read again";
    }
  }
}

TEST_F(ScaleEditing, ADecimalCommaIsAnInvalidCharacterWhateverTheLocale) {
  // Copied into a string because a later setlocale call may overwrite the text the pointer refers
  // to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // A null result leaves the locale unchanged, so skipping here needs no restore.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale (scripts/deps.sh makes it)";
  Window(1).windowType = kTimeSeries;
  Answer("0", "2,5", "0.5");
  EditScale(dialog(), MainYScale(), 1, Redraw());
  Answer("0", "2.5", "0.5");
  EditScale(dialog(), MainYScale(), 1, Redraw());
  // Restored before the checks, because a failing ASSERT leaves the test at once and would pass
  // the German locale on to later tests.
  std::setlocale(LC_ALL, previous.c_str());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt,
            "One of the scale parameters contains an invalid character.\rDefaults will be used.");
  EXPECT_FLOAT_EQ(Window(1).yMax, 2.5F) << "a point reads the same under a comma locale";
}

TEST_F(ScaleEditing, TypedDatesBecomeModelDaysInMonthDayYearOrder) {
  struct Case {
    const char* text;
    const char* result;
    int converted;
  };
  // This date stands for day 359.5, so December 31, six days later, is 365.5 and January 1 is
  // 366.5. A time such as 18:00 is accepted but does not change the result, yet the impossible
  // 25:00 rejects the whole text. Dates before the start and a month of 31 leave the text as
  // typed.
  const base::CivilDate start{1999, 12, 25};
  const Case cases[] = {
      {"12/31/1999", "365.5", 1},      {"12/25/1999", "359.5", 1},  {"12/31/99", "365.5", 1},
      {"12/31/1999 18:00", "365.5", 1}, {"1/1/2000", "366.5", 1},   {"12/24/1999", "12/24/1999", 0},
      {"1/x", "1/x", 0},              {"250", "250", 0},            {"31/12/1999", "31/12/1999", 0},
      {"12/31/1999 25:00", "12/31/1999 25:00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    // Neither 0 nor 1, so the function has to write the result in both outcomes.
    int converted = 7;
    DateTextToModelDay(text, 359.5, start, converted);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(converted, c.converted);
  }
  std::string text = "1/11/2000";
  int converted = 0;
  // January 11 is ten days after the start, giving 1.5 + 10 = 11.5. Read as day and month, the
  // text would mean November 1 and give 306.5.
  DateTextToModelDay(text, 1.5, {2000, 1, 1}, converted);
  EXPECT_EQ(text, "11.5");
}

TEST_F(ScaleEditing, AnXAxisTakesDatesAndItsDateLabelsOnTimePlotsOnly) {
  PlotWindowSettings& s = Window(3);
  s.windowType = kTimeSeries;
  s.xMin = 1, s.xMax = 30, s.xStep = 5;
  // The run's start date counts as day 1, so 1/11/2000 becomes 11. The maximum of 40 is already a
  // model day; dates and days may be mixed in one entry.
  driverState.dateAxisStartDay = 1;
  const base::CivilDate runStart{2000, 1, 1};
  Answer("1/11/2000", "40", "5", false, false, true);
  EditScale(dialog(), MainXScale(runStart), 3, Redraw());
  EXPECT_EQ(dialog().txtmin.Text(), "11") << "the converted text is shown";
  EXPECT_FLOAT_EQ(s.xMin, 11);
  EXPECT_EQ(s.timeSeriesXDates, 1);
  EXPECT_EQ(reloads.back(), 1) << "a Time Series window reads its data again";
  EXPECT_TRUE(dialog().chkdate.Visible());
  // The day before the run starts is not converted, so its slashes then fail the character check.
  Answer("12/31/1999", "40", "5");
  EditScale(dialog(), MainXScale(runStart), 3, Redraw());
  ASSERT_EQ(prompter.messages.size(), 1u) << "a date before the run";

  PlotWindowSettings& a = Window(1);
  a.windowType = kAnimation;
  // Starts at 1 so that the 0 expected below shows the edit clearing it.
  a.timeSeriesXDates = 1;
  // The earlier edit left the date box visible on this shared form. It is hidden first, and an X
  // axis edit on an Animation window must not bring it back.
  HideDateLabelChoice(dialog());
  Answer("0", "10", "1", false, false, true);
  EditScale(dialog(), MainXScale({}), 1, Redraw());
  EXPECT_FALSE(dialog().chkdate.Visible());
  EXPECT_EQ(a.timeSeriesXDates, 0);
}

TEST_F(ScaleEditing, OpeningShowsTheScaleInUseAndUseDefaultPutsItBack) {
  PlotWindowSettings& s = Window(4);
  s.windowType = kProfile;
  s.xScaleDefault = 1;
  s.xMin = 0.25F, s.xMax = 12, s.xStep = 2;
  modal.Then([](forms::Form& f) {
    auto& d = static_cast<frmscale&>(f);
    EXPECT_EQ(d.lblscale.Caption(), "X-Axis");
    // The window uses its default scale, yet the box opens unticked; pressing OK as it stands
    // therefore fixes the shown values.
    EXPECT_EQ(d.chkscale.Value(), 0);
    // Numbers appear with a blank in place of the plus sign and without a zero before the point.
    EXPECT_EQ(d.txtmin.Text(), " .25");
    EXPECT_EQ(d.txtmax.Text(), " 12");
    EXPECT_TRUE(d.txtstep.Enabled());
    // Typed over so that the restore below can tell the opening value of 12 from the last typed
    // one.
    d.txtmax.SetText("99");
    d.chkscale.SetValue(1);
    EXPECT_EQ(d.txtmax.Text(), "");
    EXPECT_FALSE(d.txtmax.Enabled());
    d.chkscale.SetValue(0);
    EXPECT_EQ(d.txtmax.Text(), " 12") << "the values the dialog opened with";
    d.txtstep.PressKey(13);  // Enter presses OK
  });
  EditScale(dialog(), MainXScale({}), 4, Redraw());
  EXPECT_TRUE(modal.shownNames.size() == 1 && !dialog().Visible());
  EXPECT_EQ(s.xScaleDefault, 0) << "OK without changes fixes the scale last drawn";
  EXPECT_FLOAT_EQ(s.xMin, 0.25F);
  EXPECT_EQ(plotCommand.redrawSameFrame, 1);

  programFlags.ignoreEvents = 1;
  // Ticking the box would normally empty the text boxes, as seen above; with ignoreEvents at 1 its
  // handler leaves them alone.
  dialog().chkscale.SetValue(1);
  EXPECT_EQ(dialog().txtmax.Text(), " 12") << "muted, the box changes nothing";
  programFlags.ignoreEvents = 0;
}

// Windows 1, 3 and 5 show Time Series, 2 a Profile; window 3 is clicked.
class ChangeAllWindows : public ScaleEditing {
 protected:
  void SetUp() override {
    // The base SetUp must come first, since it resets the state and would wipe the window types
    // set below.
    ScaleEditing::SetUp();
    for (int k : {1, 3, 5}) Window(k).windowType = kTimeSeries;
    Window(2).windowType = kProfile;
    for (int k = 1; k <= 5; ++k) Window(k).xMin = 0, Window(k).xMax = 10, Window(k).xStep = 1;
  }
};

TEST_F(ChangeAllWindows, OnlyWindowsOfTheSameTypeChangeAndTheClickedOneIsDrawnLast) {
  Answer("0", "20", "2", false, true, true);
  EditScale(dialog(), MainXScale({}), 3, Redraw());
  // Window 3 would come between 1 and 5 in plain order; as the clicked window it is moved to the
  // end. Window 2 is skipped because its type differs.
  EXPECT_EQ(redrawn, (std::vector<int>{1, 5, 3}));
  EXPECT_EQ(reloads, (std::vector<int16_t>{1, 1, 1})) << "the X axis reads every window again";
  for (int k : {1, 3, 5}) {
    EXPECT_FLOAT_EQ(Window(k).xMax, 20);
    EXPECT_EQ(Window(k).xScaleDefault, 0);
    EXPECT_EQ(Window(k).timeSeriesXDates, 1);
  }
  EXPECT_FLOAT_EQ(Window(2).xMax, 10);
  EXPECT_EQ(Window(2).timeSeriesXDates, 0);

  redrawn.clear(), reloads.clear();
  Answer("0", "20", "2", false, true);
  EditScale(dialog(), MainYScale(), 3, Redraw());
  EXPECT_EQ(redrawn, (std::vector<int>{1, 5, 3}));
  // The flag is raised once before the first draw, and that draw uses it up.
  EXPECT_EQ(reloads, (std::vector<int16_t>{1, 0, 0})) << "the Y axis never reloads: only the first draw reads";

  redrawn.clear(), reloads.clear();
  // Ticking Use Default with Change all windows turns the default on in every window of the type,
  // with no typed values needed.
  Answer("", "", "", true, true);
  EditScale(dialog(), MainYScale(), 3, Redraw());
  EXPECT_EQ(reloads, (std::vector<int16_t>{1, 0, 0}));
  for (int k : {1, 3, 5}) EXPECT_EQ(Window(k).yScaleDefault, 1);
}

TEST_F(ChangeAllWindows, RejectedValuesChangeOnlyTheClickedWindow) {
  // Set to 0 so that a fallback wrongly spread to this window would show as 1. The tick on Change
  // all windows has no effect once 5 to 1 is refused.
  Window(1).xScaleDefault = 0;
  Answer("5", "1", "1", false, true);
  EditScale(dialog(), MainXScale({}), 3, Redraw());
  EXPECT_EQ(redrawn, std::vector<int>{3});
  EXPECT_EQ(Window(3).xScaleDefault, 1);
  EXPECT_EQ(Window(1).xScaleDefault, 0);
}

TEST_F(ChangeAllWindows, UseDefaultOnAVelocityAxisGivesTheOtherWindowsAWiderScale) {
  // Turning these into Profiles makes windows 1, 2, 3 and 5 one group. Window 1 is clicked, so it
  // is drawn last and gets the narrow scale of 0.1, while the others get 1.0.
  for (int k : {1, 3, 5}) Window(k).windowType = kProfile;
  Window(1).withdrawalZone = 1;
  Answer("", "", "", true, true);
  EditScale(dialog(), VelocityScale(), 1, Redraw());
  EXPECT_EQ(redrawn, (std::vector<int>{2, 3, 5, 1}));
  EXPECT_EQ(reloads, (std::vector<int16_t>{1, 0, 0, 0}));
  EXPECT_FLOAT_EQ(Window(1).vAxisMax, 0.1F);
  EXPECT_FLOAT_EQ(Window(1).vAxisStep, 0.02F);
  for (int k : {2, 3, 5}) {
    EXPECT_FLOAT_EQ(Window(k).vAxisMax, 1.0F);
    EXPECT_FLOAT_EQ(Window(k).vAxisStep, 0.1F);
  }
  // A rejected entry falls back to the clicked window's default without reading anything again.
  redrawn.clear(), reloads.clear();
  portfolio.portfolioChanged = 0;
  // 0.5/0.009 is about 55.6 steps, over the limit of 50. The maximum must return to 0.1 and not
  // keep the typed 0.5.
  Answer("0", "0.5", "0.009");
  EditScale(dialog(), VelocityScale(), 1, Redraw());
  EXPECT_EQ(prompter.messages.back().prompt, "Scale step is too small.\rDefaults will be used.");
  EXPECT_FLOAT_EQ(Window(1).vAxisMax, 0.1F);
  // Differs from a refused Y axis entry, where the redraw finds reloadData at 1.
  EXPECT_EQ(reloads, std::vector<int16_t>{0});
  EXPECT_EQ(portfolio.portfolioChanged, 0);
}

}  // namespace
}  // namespace vesk::dialogs
