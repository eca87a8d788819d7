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
    // Qt reads this variable when its application object is made, so it is set before the base
    // class's SetUp. The 1 replaces a value already in the environment.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    ShellFixture::SetUp();
  }
};

TEST_F(FormsFit, NoControlOfTheWindowsOfTezIsCutOff) {
  m_model.settings.userFolder = UserFolder();
  for (const char* edition : {"release", "research"}) {
    SCOPED_TRACE(edition);
    // The edition reaches the windows in two ways: through the settings, and as an argument to the
    // main window and the viewer's control window. Both have to name the same one.
    m_model.settings.edition = edition;
    frmMainMDI main(edition, ProgramFolder(), "yes");
    ASSERT_TRUE(main.Form_Load());
    frmChkBuild chkBuild(m_model);
    chkBuild.Form_Load();
    frmBuildIC buildIC(m_model);
    buildIC.Form_Load();
    frmInEditor inEditor(m_model);
    inEditor.Form_Load();
    frmGrid grid(m_model.description, m_model.settings);
    grid.Form_Load();
    // The viewer lays itself out for the model it shows.
    ModelDescription opened;
    opened.control.controlFilePath = SOURCE_ROOT "/tests/interface/modelfiles/data/two_wb/w2_con.npt";
    // Read into a separate description first, and copied into the model only once the report is
    // good. The viewer is built on the model's description, so the copy has to come before it.
    const W2ConRead read = ReadW2Con(opened, "viewbath");
    ASSERT_TRUE(read.report.ok());
    m_model.description = read.model;
    frmViewBath viewBath(m_model.description, m_model.settings);
    viewBath.ShowViewerWindow();
    frmViewBathCtrl viewBathCtrl(m_model.description, edition);
    frmBatchW2 batch(m_model.settings);
    frmShowPRE results;
    frmAbout about(m_model.settings);
    // The comparison window as it shows the control files of a folder.
    std::unique_ptr<frmCompare> compare;
    // The second edition finds the first one's copies still in the folder; without
    // overwrite_existing, copy_file would throw there.
    for (const char* name : {"w2_con.npt", "w2_con.run2.npt"})
      std::filesystem::copy_file(SOURCE_ROOT "/tests/interface/modelfiles/data/compare/" + std::string(name),
                                 m_root.File(name), std::filesystem::copy_options::overwrite_existing);
    m_prompter.AnswerFile(m_root.File("w2_con.npt"));
    // The command makes the comparison window inside main's child area. main is declared earlier
    // in the loop body, so it is destroyed after the window it holds.
    CompareControlFiles(m_model, compare, *main.childArea);
    ASSERT_TRUE(compare);
    frmRunMgmt runMgmt(m_model.settings);
    frmBrowseFolder browse("", [](const std::string&) {});
    // FitFailure returns an empty text when everything fits, so a failing comparison prints what
    // is cut off. All windows of one edition are alive together here, and they are built anew for
    // the next.
    for (forms::Form* form : {&main.form, &chkBuild.form, &buildIC.form, &inEditor.form, &grid.form, &viewBath.form,
                              &viewBathCtrl.form, &batch.form, &results.form, &about.form, &compare->form,
                              &runMgmt.form, &browse.form})
      EXPECT_EQ(testsupport::FitFailure(*form), "");
  }
}

}  // namespace
}  // namespace tez
