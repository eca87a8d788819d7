/*
 * Exercises the volume window: its layout by edition, the tables it writes, the adjustment factors
 * it reads and the messages it gives on bad input. SetUp copies two sample files to a scratch
 * folder and reads them into the model, and Window builds the form from that model. The form's
 * editor callback is replaced by one that appends the path to m_opened, so a test can compare
 * files written, paths opened and prompts shown. The last tests reach the same window from the
 * bathymetry viewer and start a real process through ExecCmd.
 */
#include "interface/viewer/frmViewBathCtrl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "interface/ProgramSettings.h"
#include "interface/helpers/ExecCmd.h"
#include "interface/model.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "interface/viewer/frmViewBath.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

const std::string kSample = SOURCE_ROOT "/samples/run";

// The sample run opened from a scratch folder, as the viewer key opens it; the editor records
// what it is asked to open.
class frmViewBathCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication("tez");
    m_model.settings.pi = 3.1415926536;
    // The tables are written beside the bathymetry file, so working on copies keeps the output out
    // of the samples folder.
    for (const char* name : {"w2_con.npt", "bth_wb1.npt"}) {
      m_folder.Write(name, testing::TestFolder::ReadPath(kSample + "/" + name));
    }
    ModelDescription m;
    m.control.controlFilePath = m_folder.File("w2_con.npt");
    W2ConRead read = ReadW2Con(m, "viewbath");
    // A fatal failure here makes the test framework skip the test body, so no window is built on a
    // model that could not be read.
    ASSERT_TRUE(read.report.ok());
    m_model.description = read.model;
  }
  std::unique_ptr<frmViewBathCtrl> Window(const std::string& edition) {
    m_model.settings.edition = edition;
    auto w = std::make_unique<frmViewBathCtrl>(m_model.description, edition);
    // The callback captures the fixture, so the window must not be used after the fixture is gone.
    w->ShowInEditor = [this](const std::string& path) { m_opened.push_back(path); };
    return w;
  }
  std::vector<std::string> Prompts() const {
    std::vector<std::string> prompts;
    for (const base::MessageRequest& m : m_prompter.messages) prompts.push_back(m.prompt);
    return prompts;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(m_folder.File(name)); }

  testing::TestFolder m_folder;
  base::ScriptedPrompter m_prompter;
  Model m_model;
  std::vector<std::string> m_opened;
};

TEST_F(frmViewBathCtrlTest, TheReleaseEditionHidesTheAdjustFrameAndShrinksTheWindow) {
  auto release = Window("release");
  EXPECT_FALSE(release->fraAdjWidths->Visible());
  EXPECT_EQ(release->form.Height(), 3500);
  EXPECT_EQ(release->cmdClose->Top(), 2515);
  // The button's bottom edge has to stay inside the client area of the shortened window.
  EXPECT_LE(release->cmdClose->Top() + release->cmdClose->Height(), release->form.ScaleHeight());
  EXPECT_EQ(release->txtSegRange->Text(), "1-5  6-10");
  auto research = Window("research");
  EXPECT_TRUE(research->fraAdjWidths->Visible());
  EXPECT_GE(research->form.Height(), 6840);
  EXPECT_LE(research->cmdClose->Top() + research->cmdClose->Height(), research->form.ScaleHeight());
  EXPECT_EQ(research->lstDetailed->List(2), "       1-27     28-60");
}

TEST_F(frmViewBathCtrlTest, GoWritesTheChosenTableBesideTheBathymetryAndOpensIt) {
  auto w = Window("release");
  // No option has been chosen yet, so this also shows that the by-branch table is the default.
  w->cmdEditor->Press();
  ASSERT_EQ(m_opened, std::vector<std::string>{m_folder.File("br_vol.bybranch.txt")});
  EXPECT_NE(m_folder.Read("br_vol.bybranch.txt").find(" Lay#    Elev_m  VBr1_Mm3  VBr2_Mm3   VallBr_Mm3\r\n"),
            std::string::npos);

  // A range without a dash: its message, no file, nothing opened.
  w->optBySeg->SetValue(true);
  w->optBySeg->Click();
  EXPECT_TRUE(w->txtSegRange->Enabled());
  // The first range, 2-4, is valid; the lone 7 makes the whole request fail, so no partial table
  // is left behind.
  w->txtSegRange->SetText("2-4 7");
  w->cmdEditor->Press();
  EXPECT_EQ(Prompts(), std::vector<std::string>{"Segment range needs a dash (-) between its first and last segment:  7"});
  EXPECT_FALSE(Exists("br_vol.bysegrange.txt"));
  EXPECT_EQ(m_opened.size(), 1u);
  w->txtSegRange->SetText("2-4 7-10");
  w->cmdEditor->Press();
  EXPECT_TRUE(Exists("br_vol.bysegrange.txt"));
  EXPECT_EQ(m_opened.back(), m_folder.File("br_vol.bysegrange.txt"));
}

TEST_F(frmViewBathCtrlTest, AllOnesGiveTheByBranchTableAndAWrongKeywordWritesNothing) {
  auto w = Window("research");
  // Writes br_vol.bybranch.txt, the reference for the comparison below.
  w->cmdEditor->Press();
  m_folder.Write("ones.txt", "ones\r\nall segments\r\n1 1\r\n2 1\r\n3 1\r\n4 1\r\n5 1\r\n");
  w->txtPathAdj->SetText(m_folder.File("ones.txt"));
  w->cmdGo->Press();
  // With a factor of 1 throughout, the adjusted table must match the unadjusted one byte for byte.
  EXPECT_EQ(m_folder.Read("br_vol.adj.txt"), m_folder.Read("br_vol.bybranch.txt"));
  EXPECT_EQ(m_opened.back(), m_folder.File("br_vol.adj.txt"));

  // The bathymetry option writes the adjusted bathymetry and opens it.
  w->optBth->SetValue(true);
  w->cmdGo->Press();
  EXPECT_EQ(m_opened.back(), m_folder.File("bth_wb1.adj.npt"));
  EXPECT_TRUE(Prompts().empty());

  // The earlier output has to go first, or the checks at the end would find the old files and
  // prove nothing about this run.
  std::filesystem::remove(m_folder.File("br_vol.adj.txt"));
  std::filesystem::remove(m_folder.File("bth_wb1.adj.npt"));
  // The keyword differs from the accepted one in its capitals alone, so the match is
  // case-sensitive.
  m_folder.Write("caps.txt", "caps\r\nAll Segments\r\n1 2\r\n2 2\r\n3 2\r\n4 2\r\n5 2\r\n");
  w->txtPathAdj->SetText(m_folder.File("caps.txt"));
  w->cmdGo->Press();
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find("\"all segments\" or \"by segment\""), std::string::npos);
  EXPECT_FALSE(Exists("br_vol.adj.txt"));
  EXPECT_FALSE(Exists("bth_wb1.adj.npt"));
}

TEST_F(frmViewBathCtrlTest, EditWithAnEmptyBoxMakesTheDefaultFileAndGoThenAsksForAFile) {
  auto w = Window("research");
  w->cmdEditAdj->Press();
  EXPECT_EQ(m_folder.Read("bth_wb1.adj_widths.txt"), "\r\n");
  EXPECT_EQ(m_opened, std::vector<std::string>{m_folder.File("bth_wb1.adj_widths.txt")});
  // The box stays empty although the default file was made and opened, which is why Go still asks
  // for a file.
  EXPECT_EQ(w->txtPathAdj->Text(), "");
  w->cmdGo->Press();
  // This file does not exist: Go and Edit both refuse it, with different wording, because Edit
  // also accepts an empty box.
  w->txtPathAdj->SetText(m_folder.File("none.txt"));
  w->cmdGo->Press();
  w->cmdEditAdj->Press();
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"First specify a file of adjustment factors!",
                                                 "Specify a valid file of adjustment factors!",
                                                 "Specify a valid file of adjustment factors, or leave the filename blank!"}));
  EXPECT_EQ(m_opened.size(), 1u);
}

TEST_F(frmViewBathCtrlTest, TheViewerOpensTheVolumeWindowAndExportsTheSectionsInTheResearchEdition) {
  m_model.settings.edition = "research";
  const std::filesystem::path before = std::filesystem::current_path();
  // The sections go to xsecs.txt in the current directory, so the test moves to the scratch folder
  // for the press.
  std::filesystem::current_path(m_folder.Path());
  frmViewBath viewer(m_model.description, m_model.settings);
  viewer.ShowInEditor = [this](const std::string& path) { m_opened.push_back(path); };
  viewer.ShowViewerWindow();
  EXPECT_TRUE(viewer.cmdAdyn->Visible());
  viewer.cmdAdyn->Press();
  // The directory belongs to the whole process and is restored before the assertions, since a
  // failed ASSERT returns from the test at once.
  std::filesystem::current_path(before);
  ASSERT_EQ(m_opened.size(), 1u);
  EXPECT_TRUE(std::filesystem::path(m_opened[0]).is_absolute());
  // Compares the files themselves and not the path texts, so a symbolic link in the scratch path
  // makes no difference.
  EXPECT_TRUE(std::filesystem::equivalent(m_opened[0], m_folder.File("xsecs.txt")));
  EXPECT_EQ(Prompts().front(), "NBr=2");

  viewer.cmdAV->Press();
  ASSERT_TRUE(viewer.control);
  EXPECT_EQ(viewer.control->form.Caption(), viewer.form.Caption() + "  Volume");
  viewer.control->cmdEditor->Press();
  // The volume window was given no callback here, so the path arriving in m_opened shows that it
  // uses the viewer's.
  EXPECT_EQ(m_opened.back(), m_folder.File("br_vol.bybranch.txt"));

  m_model.settings.edition = "release";
  frmViewBath release(m_model.description, m_model.settings);
  release.ShowViewerWindow();
  EXPECT_FALSE(release.cmdAdyn->Visible());
}

// The editor gets the table's path as one argument, however odd its characters.
TEST_F(frmViewBathCtrlTest, TheEditorGetsAPathWithQuotesAndDollarsWhole) {
  // The script writes its first argument, with no line break added, to a file named argument in
  // its own folder.
  m_folder.Write("editor.sh", "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/argument\"\n");
  std::filesystem::permissions(m_folder.File("editor.sh"), std::filesystem::perms::owner_all);
  const std::string odd = m_folder.File("a \"b\" $(touch x) $HOME.txt");
  // Waiting matters because the script's output is read on the next line. A shell that split the
  // path or expanded $HOME would leave a different text there.
  ASSERT_TRUE(ExecCmd({m_folder.File("editor.sh"), odd}, "wait"));
  EXPECT_EQ(m_folder.Read("argument"), odd);
  EXPECT_FALSE(Exists("x"));
}

}  // namespace
}  // namespace tez
