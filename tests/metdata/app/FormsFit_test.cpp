// Every window of the station finder holds all its controls inside its inner area, in both
// editions, as an X display shows it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "metdata/app/frmCreateStationFile.h"
#include "metdata/app/frmFolders.h"
#include "tests/metdata/app/LoadedFinder.h"
#include "tests/support/FormFitReport.h"

namespace wendlor {
namespace {

TEST(FormsFit, NoControlOfTheFinderIsCutOffInEitherEdition) {
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  ForEachLoadedEdition([](frmMain& window) { EXPECT_EQ(testsupport::FitFailure(window.form), ""); });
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
