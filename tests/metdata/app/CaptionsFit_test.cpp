// Every caption of the station finder's window fits its control in the installed stand-ins for the
// window's fonts, in both editions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metdata/app/frmFolders.h"
#include "platform/forms/Application.h"
#include "platform/forms/CaptionFit.h"
#include "tests/metdata/app/LoadedFinder.h"
#include "tests/support/CaptionReport.h"

namespace wendlor {
namespace {

TEST(CaptionsFit, NoCaptionOfTheFinderIsCutOffInEitherEdition) {
  ForEachLoadedEdition([](frmMain& window) {
    const auto clipped = forms::CaptionsThatDoNotFit(window.form);
    EXPECT_TRUE(clipped.empty()) << testsupport::CaptionReport(clipped);
  });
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
