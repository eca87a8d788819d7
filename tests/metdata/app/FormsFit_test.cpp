// Every window of the station finder holds all its controls inside its inner area, in both
// editions, as an X display shows it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "metdata/app/frmCreateStationFile.h"
#include "metdata/app/frmFolders.h"
#include "metdata/app/frmMain.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "tests/support/FormFitReport.h"
#include "tests/support/ScratchFolder.h"

namespace wendlor {
namespace {

TEST(FormsFit, NoControlOfTheFinderIsCutOffInEitherEdition) {
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  forms::EnsureApplication();
  for (Edition edition : {Edition::Release, Edition::Research}) {
    SCOPED_TRACE(edition == Edition::Research ? "research" : "release");
    base::ScriptedPrompter prompter;
    // Without catalogues the load stops after sizing the window for its edition.
    testsupport::ScratchFolder program;
    frmMain window(edition, program.Path());
    window.EndProgram = [] {};
    window.Form_Load("");
    EXPECT_EQ(testsupport::FitFailure(window.form), "");
  }
  FinderState state;
  frmFolders folders(state);
  folders.cmdBrowseNCDC.Press();
  EXPECT_EQ(testsupport::FitFailure(folders.form), "");
  EXPECT_EQ(testsupport::FitFailure(folders.browseWindow->form), "");
  frmCreateStationFile stationFile;
  EXPECT_EQ(testsupport::FitFailure(stationFile.form), "");
}

}  // namespace
}  // namespace wendlor
