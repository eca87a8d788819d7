// Every window of the station finder holds all its controls inside its inner area, in both
// editions.
#include <gtest/gtest.h>

#include "metdata/app/frmCreateStationFile.h"
#include "metdata/app/frmFolders.h"
#include "metdata/app/frmMain.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormFit.h"
#include "tests/support/FormFitReport.h"
#include "tests/support/ScratchFolder.h"

namespace wendlor {
namespace {

void ExpectAllControlsInside(const forms::Form& form) {
  const auto outside = forms::ControlsOutsideInnerArea(form);
  EXPECT_TRUE(outside.empty()) << form.Name() << testsupport::FormFitReport(outside);
}

TEST(FormsFit, NoControlOfTheFinderIsCutOffInEitherEdition) {
  forms::EnsureApplication();
  for (Edition edition : {Edition::Release, Edition::Research}) {
    SCOPED_TRACE(edition == Edition::Research ? "research" : "release");
    base::ScriptedPrompter prompter;
    // Without catalogues the load stops after sizing the window for its edition.
    testsupport::ScratchFolder program;
    frmMain window(edition, program.Path());
    window.EndProgram = [] {};
    window.Form_Load("");
    ExpectAllControlsInside(window.form);
  }
  FinderState state;
  frmFolders folders(state);
  folders.cmdBrowseNCDC.Press();
  ExpectAllControlsInside(folders.form);
  ExpectAllControlsInside(folders.browseWindow->form);
  frmCreateStationFile stationFile;
  ExpectAllControlsInside(stationFile.form);
}

}  // namespace
}  // namespace wendlor
