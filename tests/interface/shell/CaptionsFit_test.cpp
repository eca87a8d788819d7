// Every caption of tez's windows fits its control in the installed stand-ins for their fonts.
#include <gtest/gtest.h>

#include "interface/shell/frmAbout.h"
#include "interface/shell/frmBatchW2.h"
#include "interface/shell/frmBrowseFolder.h"
#include "interface/shell/frmCompare.h"
#include "interface/shell/frmRunMgmt.h"
#include "interface/shell/frmShowPRE.h"
#include "platform/forms/CaptionFit.h"
#include "tests/interface/shell/ShellFixture.h"
#include "tests/support/CaptionReport.h"

namespace tez {
namespace {

using CaptionsFit = testing::ShellFixture;

TEST_F(CaptionsFit, NoCaptionOfTheWindowsOfTezIsCutOff) {
  // Set before the windows are built, since four of them take the settings in their constructors.
  m_model.settings.userFolder = UserFolder();
  frmBatchW2 batch(m_model.settings);
  frmShowPRE results;
  frmAbout about(m_model.settings);
  frmCompare compare(m_model.settings);
  frmRunMgmt runMgmt(m_model.settings);
  // The callback does nothing because no folder is chosen here; the window is only measured.
  frmBrowseFolder browse("", [](const std::string&) {});
  // An empty list from CaptionsThatDoNotFit is the pass. The loop uses EXPECT, so one clipped
  // window does not hide the results of the others.
  for (const forms::Form* form : {&batch.form, &results.form, &about.form, &compare.form, &runMgmt.form, &browse.form}) {
    const auto clipped = forms::CaptionsThatDoNotFit(*form);
    EXPECT_TRUE(clipped.empty()) << form->Name() << testsupport::CaptionReport(clipped);
  }
}

}  // namespace
}  // namespace tez
