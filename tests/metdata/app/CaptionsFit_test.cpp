// Every caption of the station finder's window fits its control in the installed stand-ins for the
// window's fonts, in both editions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metdata/app/frmFolders.h"
#include "metdata/app/frmMain.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/CaptionFit.h"
#include "tests/support/CaptionReport.h"
#include "tests/support/ScratchFolder.h"

namespace wendlor {
namespace {

TEST(CaptionsFit, NoCaptionOfTheFinderIsCutOffInEitherEdition) {
  forms::EnsureApplication();
  for (Edition edition : {Edition::Release, Edition::Research}) {
    SCOPED_TRACE(edition == Edition::Research ? "research" : "release");
    base::ScriptedPrompter prompter;
    // Without catalogues the load stops after sizing the window for its edition and setting
    // its captions, which is all this looks at.
    testsupport::ScratchFolder program;
    frmMain window(edition, program.Path());
    window.EndProgram = [] {};
    window.Form_Load("");
    const auto clipped = forms::CaptionsThatDoNotFit(window.form);
    EXPECT_TRUE(clipped.empty()) << testsupport::CaptionReport(clipped);
  }
}

TEST(CaptionsFit, NoCaptionOfTheFolderWindowsIsCutOff) {
  forms::EnsureApplication();
  FinderState state;
  frmFolders folders(state);
  folders.cmdBrowseNCDC.Press();  // the longest caption the picker shows
  for (const forms::Form* form : {&folders.form, &folders.browseWindow->form}) {
    SCOPED_TRACE(form->Name());
    const auto clipped = forms::CaptionsThatDoNotFit(*form);
    EXPECT_TRUE(clipped.empty()) << testsupport::CaptionReport(clipped);
  }
}

}  // namespace
}  // namespace wendlor
