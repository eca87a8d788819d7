// Every dialog of the recorder holds all its controls inside its inner area, as an X display
// shows it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DialogFixture.h"
#include "recorder/app/CDlgFrameRateInfo.h"
#include "recorder/hotkey/CHkDlg.h"
#include "recorder/notes/CNoteSetDlg.h"
#include "recorder/notes/ScreenNotes.h"
#include "recorder/update/CVersionCheckDlg.h"
#include "tests/support/FormFitReport.h"

namespace {

// Qt reads QT_QPA_PLATFORM when its application object is created, so the variable is set before
// the base set-up runs; the final 1 replaces a value the environment already has.
class FormsFit : public DialogTest {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    DialogTest::SetUp();
  }
};

TEST_F(FormsFit, NoControlOfTheRecordersDialogsIsCutOff) {
  auto main = Make();
  reelsp2::CDlgFrameRateInfo frameRate([](const std::string&) {});
  reelsp2::CVersionCheckDlg versionCheck;
  reelsp2::CHkDlg hotKey(0x71, 0, "Start/Stop Recording");
  // The note settings dialog is built on an existing note, so one is created first and its pointer
  // checked before it is dereferenced.
  reelsp2::CNoteDlg* note = main->notes.CreateNote();
  ASSERT_NE(note, nullptr);
  reelsp2::CNoteSetDlg noteSettings(main->notes, *note);
  // EXPECT lets the loop go on after a form that fails, so one run reports on all five forms. An
  // empty text from FitFailure means a fit.
  for (forms::Form* form : std::initializer_list<forms::Form*>{main.get(), &frameRate, &versionCheck, &hotKey,
                                                                 &noteSettings})
    EXPECT_EQ(testsupport::FitFailure(*form), "");
  main->notes.RemoveAllNotes(false);
}

}  // namespace
