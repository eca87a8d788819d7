// Every dialog of the recorder holds all its controls inside its inner area.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "platform/forms/FormFit.h"
#include "recorder/app/CDlgFrameRateInfo.h"
#include "recorder/app/CHkDlg.h"
#include "recorder/app/CNoteSetDlg.h"
#include "recorder/app/CVersionCheckDlg.h"
#include "recorder/app/ScreenNotes.h"
#include "tests/support/FormFitReport.h"

namespace {

using FormsFit = DialogTest;

TEST_F(FormsFit, NoControlOfTheRecordersDialogsIsCutOff) {
  auto main = Make();
  reelsp2::CDlgFrameRateInfo frameRate([](const std::string&) {});
  reelsp2::CVersionCheckDlg versionCheck;
  reelsp2::CHkDlg hotKey(0x71, 0, "Start/Stop Recording");
  reelsp2::CNoteDlg* note = reelsp2::CreateNote();
  ASSERT_NE(note, nullptr);
  reelsp2::CNoteSetDlg noteSettings(*note);
  for (const forms::Form* form : std::initializer_list<const forms::Form*>{main.get(), &frameRate, &versionCheck,
                                                                           &hotKey, &noteSettings}) {
    const auto outside = forms::ControlsOutsideInnerArea(*form);
    EXPECT_TRUE(outside.empty()) << form->Name() << testsupport::FormFitReport(outside);
  }
  reelsp2::RemoveAllNotes(false);
}

}  // namespace
