// Every window of tez holds all its controls inside its inner area, in both editions, as an X
// display shows it with what it shows.
#include <gtest/gtest.h>

#include <cstdlib>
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
#include "interface/model.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "interface/viewer/frmViewBath.h"
#include "tests/interface/shell/ShellFixture.h"
#include "tests/support/FormFitReport.h"

namespace tez {
namespace {

class FormsFit : public testing::ShellFixture {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    ShellFixture::SetUp();
  }
};

TEST_F(FormsFit, NoControlOfTheWindowsOfTezIsCutOff) {
  settings.userFolder = UserFolder();
  for (const char* edition : {"release", "research"}) {
    SCOPED_TRACE(edition);
    settings.edition = edition;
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
    // The viewer lays itself out for the model it shows.
    ModelDescription opened;
    opened.control.controlFilePath = SOURCE_ROOT "/tests/interface/modelfiles/data/two_wb/w2_con.npt";
    const W2ConRead read = ReadW2Con(opened, "viewbath");
    ASSERT_TRUE(read.report.ok());
    model = read.model;
    frmViewBath viewBath;
    viewBath.ShowViewerWindow();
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
    for (forms::Form* form : {&main.form, &chkBuild.form, &buildIC.form, &inEditor.form, &grid.form, &viewBath.form,
                              &viewBathCtrl.form, &batch.form, &results.form, &about.form, &compare->form,
                              &runMgmt.form, &browse.form})
      EXPECT_EQ(testsupport::FitFailure(*form), "");
  }
}

}  // namespace
}  // namespace tez
