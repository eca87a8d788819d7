/*
 * Drives the run management form through its controls, as a user would, against a scratch base
 * folder holding two programs, a control file and vesk.npt. SetUp writes the files, then builds
 * and loads the form, so each test starts with the lists filled. The tests follow a run from
 * choosing folders to editing one card and creating the run folder, and check the outcome in
 * control texts, recorded messages and files on disk.
 */
#include "interface/shell/frmRunMgmt.h"

#include <gtest/gtest.h>

#include "tests/interface/VeskFile.h"
#include "tests/interface/shell/ShellFixture.h"

namespace tez {
namespace {

using testing::ShellFixture;
namespace fs = std::filesystem;

class RunMgmtTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    fs::create_directories(Base());
    m_root.Write("base1/W2_MS.EXE", "model");
    m_root.Write("base1/w2.exe", "model");
    m_root.Write("base1/w2_con.npt",
                 "W2 v4.0\r\n\r\nGRID         NWB     NBR\r\n               1       1\r\n\r\n"
                 "TIME CON  TMSTRT   TMEND\r\n             90.    120.\r\n");
    m_root.Write("base1/vesk.npt", testing::VeskFile("base1"));
    // The form takes its starting base folder from the settings, so this has to be set before
    // Form_Load.
    m_model.settings.lastFolder = Base();
    m_form = std::make_unique<frmRunMgmt>(m_model.settings);
    m_form->Form_Load();
  }
  std::string Base() const { return m_root.File("base1"); }
  std::unique_ptr<frmRunMgmt> m_form;
};

TEST_F(RunMgmtTest, TheStepsMakeARunFolderWithOneCardChanged) {
  frmRunMgmt& f = *m_form;
  EXPECT_EQ(f.form.Caption(), "W2 Run Management - Create a New Run");
  EXPECT_EQ(f.txtBaseFolder->Text(), Base());
  // Both W2_MS.EXE and w2.exe are in the folder, and w2.exe has to be the one preselected.
  EXPECT_EQ(f.lstW2->List(f.lstW2->ListIndex()), "w2.exe");
  EXPECT_EQ(f.lstFiles->List(f.lstFiles->ListIndex()), "w2_con.npt");
  EXPECT_EQ(f.txtOutputFolder->Text(), Base() + "/??");
  EXPECT_EQ(f.txtOutputFile->Text(), "w2_con.npt");
  // The two entries are the GRID and TIME CON cards; the version line at the top is not listed as
  // a header.
  ASSERT_EQ(f.lstHeaders->ListCount(), 2);
  EXPECT_EQ(f.lstHeaders->List(1), "TIME CON  TMSTRT   TMEND");
  EXPECT_TRUE(m_prompter.messages.empty());

  // The output folder typed as the base folder is warned about.
  f.txtOutputFolder->SetText(Base() + "/");
  // The trailing slash does not hide that both folders are the same.
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "Output Folder cannot be same as Base Folder.\r\rChange the Output Folder now.");
  const std::string output = m_root.File("Run2");
  f.txtOutputFolder->SetText(output);

  f.lstHeaders->SetListIndex(1);
  // The box holds the header with its value line but not the final line break, which is present
  // again in the written file.
  EXPECT_EQ(f.txtLines2Change->Text(), "TIME CON  TMSTRT   TMEND\r\n             90.    120.");
  f.txtLines2Change->SetText("TIME CON  TMSTRT   TMEND\r\n            100.    130.");
  m_prompter.AnswerMessage(base::MsgResult::No);  // not in the editor
  f.cmdChange->Press();
  EXPECT_EQ(m_prompter.messages.back().prompt, "Open modified file in editor?");
  EXPECT_EQ(m_root.Read("Run2/w2_con.npt"),
            "W2 v4.0\r\n\r\nGRID         NWB     NBR\r\n               1       1\r\n\r\n"
            "TIME CON  TMSTRT   TMEND\r\n            100.    130.\r\n");

  f.cmdCreateRunFolder->Press();
  EXPECT_EQ(m_prompter.messages.size(), 2u);  // no message confirms it
  EXPECT_TRUE(fs::exists(output + "/w2.exe"));
  // Creating the folder must not copy the base control file over the changed one: 100. has to
  // survive, not 90.
  EXPECT_NE(m_root.Read("Run2/w2_con.npt").find("100."), std::string::npos);
  EXPECT_NE(m_root.Read("Run2/vesk.npt").find("\r\nWb 1    run2\r\n"), std::string::npos);
  // The working directory of the whole process moves to the new run folder.
  EXPECT_EQ(fs::current_path(), output);
}

TEST_F(RunMgmtTest, TheFolderPickerListsTheChosenFolder) {
  fs::create_directories(m_root.File("empty"));
  m_form->cmdBrowseBase->Press();
  ASSERT_TRUE(m_form->browse);
  frmBrowseFolder& picker = *m_form->browse;
  EXPECT_EQ(picker.form.Caption(), "Browse Folder");
  EXPECT_EQ(picker.lblNewBaseFolder->Caption(), Base());
  picker.dirBase->SetPath(m_root.File("empty"));
  EXPECT_EQ(picker.lblNewBaseFolder->Caption(), m_root.File("empty"));
  picker.cmdOK->Press();
  EXPECT_FALSE(picker.form.Loaded());
  EXPECT_EQ(m_form->txtBaseFolder->Text(), m_root.File("empty"));
  // Nothing there: the lists empty, the output folder offered there.
  EXPECT_EQ(m_form->lstW2->ListCount(), 0);
  EXPECT_EQ(m_form->lstFiles->ListCount(), 0);
  EXPECT_EQ(m_form->txtOutputFile->Text(), "");
  EXPECT_EQ(m_form->txtOutputFolder->Text(), m_root.File("empty") + "/??");
}

TEST_F(RunMgmtTest, ARunFolderWithoutAWindowsProgramListsItsInputs) {
  fs::remove(m_root.File("base1/w2.exe"));
  fs::remove(m_root.File("base1/W2_MS.EXE"));
  // The form from SetUp has already listed the programs, so a new one has to be loaded after the
  // files are removed.
  m_form->form.Unload();
  m_form = std::make_unique<frmRunMgmt>(m_model.settings);
  m_form->Form_Load();
  EXPECT_EQ(m_form->lstW2->ListCount(), 0);
  // The two inputs are w2_con.npt and vesk.npt.
  ASSERT_EQ(m_form->lstFiles->ListCount(), 2);
  EXPECT_EQ(m_form->lstFiles->List(m_form->lstFiles->ListIndex()), "w2_con.npt");
  EXPECT_EQ(m_form->lstHeaders->ListCount(), 2);
  EXPECT_TRUE(m_prompter.messages.empty());
}

}  // namespace
}  // namespace tez
