// Every window of tez holds all its controls inside its inner area, in both editions, as it is
// shown. (The bathymetry viewer lays itself out for its model when shown: its tests check it.)
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "interface/editor/frmGrid.h"
#include "interface/editor/frmInEditor.h"
#include "interface/helpers/frmBuildIC.h"
#include "interface/newbuild/frmChkBuild.h"
#include "interface/shell/ControlFileCompare.h"
#include "interface/shell/frmAbout.h"
#include "interface/shell/frmBatchW2.h"
#include "interface/shell/frmBrowseFolder.h"
#include "interface/shell/frmCompare.h"
#include "interface/shell/frmMainMDI.h"
#include "interface/shell/frmRunMgmt.h"
#include "interface/shell/frmShowPRE.h"
#include "interface/viewer/frmViewBathCtrl.h"
#include "platform/forms/FormFit.h"
#include "tests/interface/shell/ShellFixture.h"
#include "tests/support/FormFitReport.h"

namespace tez {
namespace {

using FormsFit = testing::ShellFixture;

TEST_F(FormsFit, NoControlOfTheWindowsOfTezIsCutOff) {
  settings.userFolder = UserFolder();
  for (const char* edition : {"release", "research"}) {
    SCOPED_TRACE(edition);
    frmMainMDI main(edition, ProgramFolder(), "yes");
    ASSERT_TRUE(main.Form_Load());
    frmChkBuild chkBuild;
    chkBuild.Form_Load();
    frmBuildIC buildIC;
    buildIC.Form_Load();
    frmInEditor inEditor;
    inEditor.Form_Load();
    frmGrid grid;
    grid.Form_Load();
    frmViewBathCtrl viewBathCtrl(edition);
    frmBatchW2 batch(settings);
    frmShowPRE results;
    frmAbout about(settings);
    // The comparison window as it shows the control files of a folder.
    std::unique_ptr<frmCompare> compare;
    for (const char* name : {"w2_con.npt", "w2_con.run2.npt"})
      std::filesystem::copy_file(SOURCE_ROOT "/tests/interface/modelfiles/data/compare/" + std::string(name),
                                 m_root.File(name), std::filesystem::copy_options::overwrite_existing);
    m_prompter.AnswerFile(m_root.File("w2_con.npt"));
    CompareControlFiles(settings, compare);
    ASSERT_TRUE(compare);
    frmRunMgmt runMgmt(settings);
    frmBrowseFolder browse("", [](const std::string&) {});
    for (const forms::Form* form :
         {&main.form, &chkBuild.form, &buildIC.form, &inEditor.form, &grid.form, &viewBathCtrl.form,
          &batch.form, &results.form, &about.form, &compare->form, &runMgmt.form, &browse.form}) {
      const auto outside = forms::ControlsOutsideInnerArea(*form);
      EXPECT_TRUE(outside.empty()) << form->Name() << testsupport::FormFitReport(outside);
    }
  }
}

}  // namespace
}  // namespace tez
