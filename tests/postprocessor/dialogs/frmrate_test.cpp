// The frame-rate dialog: the rate options set the animation timer at once, the skip is read when
// the dialog closes, and the dialog opens on the values in use.
#include <gtest/gtest.h>

#include <memory>

#include "platform/forms/Application.h"
#include "platform/forms/ModalScript.h"
#include "platform/forms/Timer.h"
#include "postprocessor/dialogs/frmrate.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {
namespace {

class FrameRate : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication();
    ResetProgramState();
    // An interval of 10 is the one optfast sets, so the dialog opens with optfast selected.
    timer = std::make_unique<forms::Timer>(10, false);
    animation.animationTimer = timer.get();
    form = std::make_unique<frmrate>();
    // As start-up fills the list.
    for (const char* skip : {"3", "4", "5", "7", "8", "10", "20", "48", "50", "96", "100"}) form->Combo1.AddItem(skip);
    form->Combo1.SetListIndex(0);
  }
  // The global pointer does not own the timer. It is cleared before the fixture destroys the
  // timer, or it would be left dangling for whatever runs next.
  void TearDown() override { animation.animationTimer = nullptr; }

  // Finds a list entry by its text, since the list box is set by index; -1 means the text is not
  // in the list.
  static int EntryOf(const frmrate& d, const std::string& text) {
    for (int i = 0; i < d.Combo1.ListCount(); ++i)
      if (d.Combo1.List(i) == text) return i;
    return -1;
  }

  std::unique_ptr<forms::Timer> timer;
  std::unique_ptr<frmrate> form;
  forms::ModalScript modal;
};

TEST_F(FrameRate, RateOptionsSetTheTimerWhileTheDialogIsOpen) {
  modal.Then([this](forms::Form& f) {
    auto& d = static_cast<frmrate&>(f);
    EXPECT_TRUE(d.optfast.Value());
    struct Case {
      forms::OptionButton* option;
      int interval;
    };
    // The option selected on opening, optfast, comes last: by then the timer stands at 5000, so
    // reading 10 proves that the option set it.
    for (const Case c : {Case{&d.optmid, 500}, Case{&d.optslow, 1000}, Case{&d.Option7, 5000}, Case{&d.optfast, 10}}) {
      c.option->SetValue(true);
      EXPECT_EQ(timer->Interval(), c.interval);
    }
    d.Option7.SetValue(true);
    d.cmdexit.Press();
  });
  EditFrameRate(*form);
  // The second opening has only the timer to go by: its interval of 5000 must select Option7, and
  // closing without a choice must leave it alone.
  modal.Then([](forms::Form& f) {
    EXPECT_TRUE(static_cast<frmrate&>(f).Option7.Value()) << "reopened on 5 seconds a frame";
  });
  EditFrameRate(*form);
  EXPECT_EQ(timer->Interval(), 5000);
}

TEST_F(FrameRate, TheCustomSkipIsChosenFromTheListAndKept) {
  modal.Then([](forms::Form& f) {
    auto& d = static_cast<frmrate&>(f);
    EXPECT_TRUE(d.Option1.Value());
    // Picking a list entry sets the custom skip, and Option6 makes that skip the one in use, so
    // both values end as 8.
    d.Combo1.SetListIndex(EntryOf(d, "8"));
    d.Option6.SetValue(true);
    d.cmdexit.Press();
  });
  EditFrameRate(*form);
  EXPECT_EQ(startup.frameSkip, 8);
  EXPECT_EQ(startup.frameSkipCustom, 8);

  modal.Then([](forms::Form& f) {
    auto& d = static_cast<frmrate&>(f);
    EXPECT_TRUE(d.Option6.Value());
    EXPECT_EQ(d.Combo1.Text(), "8");
    d.cmdexit.Press();
  });
  // Closing without a change reads the same option and list entry back, so the skip in use stays
  // 8.
  EditFrameRate(*form);
  EXPECT_EQ(startup.frameSkip, 8);

  // A list choice changes the custom skip even when another skip stays selected.
  modal.Then([](forms::Form& f) {
    auto& d = static_cast<frmrate&>(f);
    d.Combo1.SetListIndex(EntryOf(d, "48"));
    // Option2 puts a skip of 2 in use, while the 48 picked just before is still kept as the custom
    // skip for later.
    d.Option2.SetValue(true);
    d.cmdexit.Press();
  });
  EditFrameRate(*form);
  EXPECT_EQ(startup.frameSkip, 2);
  EXPECT_EQ(startup.frameSkipCustom, 48);
}

// EditFrameRate returns before showing the form while the running flag is set, so no script step
// is needed to close it.
TEST_F(FrameRate, NothingOpensWhileTheAnimationRuns) {
  startup.animationRunning = 1;
  EditFrameRate(*form);
  EXPECT_TRUE(modal.shownNames.empty());
}

}  // namespace
}  // namespace vesk::dialogs
