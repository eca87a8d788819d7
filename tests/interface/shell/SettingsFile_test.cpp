/*
 * Runs SetToolPath on a tez.ini in a temporary user folder, with a scripted prompter answering the
 * file dialog. The chosen path must reach both the field in the settings and the matching key line
 * of the file, and a cancelled dialog must leave both alone. The answer has to be given before the
 * call, because SetToolPath asks for it while it runs.
 */
#include "interface/shell/SettingsFile.h"

#include <gtest/gtest.h>

#include "tests/interface/shell/ShellFixture.h"

namespace tez {
namespace {

using testing::ShellFixture;
namespace fs = std::filesystem;

class SetPathsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    fs::create_directories(UserFolder());
    m_model.settings.userFolder = UserFolder();
    m_root.Write("home/Documents/Tez_w2v4.0/tez.ini", kFile);
    m_model.settings.editor = "/usr/bin/ed";
  }
  // Starting content of the file. The lines end in CR LF, and the comparisons are byte for byte,
  // so a changed line ending fails the tests too.
  static constexpr const char* kFile =
      "[tez]\r\nEditor=/usr/bin/ed\r\nPlotsExePath=/p/vesk32\r\nWebBrowser=w\r\nCompileString=c\r\n"
      "AVIViewer=v\r\nPSUGUI=g\r\nAcrobatReader=a\r\n";
  std::string File() const { return m_root.ReadPath(UserFolder() + "/tez.ini"); }
};

TEST_F(SetPathsTest, AChosenProgramReplacesOnlyItsKeyLineAndKeepsItsCase) {
  m_prompter.AnswerFile("/Tools/Edit.EXE");
  SetToolPath(SetPathEntryOf("editor"), m_model.settings);
  ASSERT_EQ(m_prompter.fileDialogs.size(), 1u);
  const base::FileDialogRequest& dialog = m_prompter.fileDialogs[0];
  EXPECT_EQ(dialog.title, "Select a Text Editor to Open Long Files");
  EXPECT_EQ(dialog.filter, "Programs (*.exe)|*.exe");
  EXPECT_EQ(dialog.initialFolder, "/usr/bin");
  EXPECT_EQ(dialog.fileName, "/usr/bin/ed");
  EXPECT_EQ(m_model.settings.editor, "/Tools/Edit.EXE");
  std::string expected = kFile;
  // 18 is the length of "Editor=/usr/bin/ed": 7 for the key with its equals sign and 11 for the
  // path. The line ending stays outside the replaced part.
  expected.replace(expected.find("Editor=/usr/bin/ed"), 18, "Editor=/Tools/Edit.EXE");
  EXPECT_EQ(File(), expected);
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(SetPathsTest, EachEntryHasItsTitleFilterAndKey) {
  struct Case {
    const char* entry;
    const char* title;
    bool all;
    const char* key;
    std::string ProgramSettings::*field;
  };
  const Case cases[] = {
      {"vesk", "Specify VESK.EXE Path", false, "PlotsExePath", &ProgramSettings::plotsExePath},
      {"aviviewer", "Select a Default AVI Viewer (e.g., Media Player)", true, "AVIViewer", &ProgramSettings::aviViewer},
      {"webbrowser", "Select a Web Browser", false, "WebBrowser", &ProgramSettings::webBrowser},
      {"psugui", "Specify DEZ GUI File", false, "PSUGUI", &ProgramSettings::guiEditor},
      {"acrobat", "Specify Path to Acrobat Reader", true, "AcrobatReader", &ProgramSettings::acrobatReader},
  };
  for (const Case& c : cases) {
    m_model.settings.*c.field = "/opt/old/prog";
    // A new prompter for each case takes over from the fixture's, so the count of dialogs starts
    // again at zero.
    base::ScriptedPrompter prompter;
    prompter.AnswerFile("/opt/New/" + std::string(c.key));
    SetToolPath(SetPathEntryOf(c.entry), m_model.settings);
    ASSERT_EQ(prompter.fileDialogs.size(), 1u) << c.entry;
    EXPECT_EQ(prompter.fileDialogs[0].title, c.title);
    EXPECT_EQ(prompter.fileDialogs[0].filter,
              c.all ? "Programs (*.exe)|*.exe|All files (*.*)|*.*" : "Programs (*.exe)|*.exe");
    EXPECT_EQ(prompter.fileDialogs[0].initialFolder, "/opt/old");
    EXPECT_EQ(m_model.settings.*c.field, "/opt/New/" + std::string(c.key));
    // The line breaks on both sides make the match a whole line, so a key in mid-line or a
    // leftover of the old value fails.
    EXPECT_NE(File().find("\r\n" + std::string(c.key) + "=/opt/New/" + c.key + "\r\n"), std::string::npos) << c.entry;
  }
  // Eight lines, each ended by a line feed, split into nine pieces, the last one empty. Five
  // replacements must not have added or dropped a line.
  EXPECT_EQ(base::Split(File(), '\n').size(), 9u);
}

TEST_F(SetPathsTest, CancellingChangesNeitherFieldNorFile) {
  m_prompter.AnswerFile(std::nullopt);
  SetToolPath(SetPathEntryOf("editor"), m_model.settings);
  EXPECT_EQ(m_model.settings.editor, "/usr/bin/ed");
  EXPECT_EQ(File(), kFile);
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(SetPathsTest, ABareProgramNameGivesTheFolderMessageBeforeTheDialog) {
  // With no slash in the name there is no folder to open the dialog in. The message comes first,
  // then the dialog still opens with an empty initial folder.
  m_model.settings.editor = "gedit";
  m_prompter.AnswerFile(std::nullopt);
  SetToolPath(SetPathEntryOf("editor"), m_model.settings);
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt.rfind("DirOnly: Error ", 0), 0u);
  EXPECT_EQ(m_prompter.messages[0].icon, base::MsgIcon::None);
  ASSERT_EQ(m_prompter.fileDialogs.size(), 1u);
  EXPECT_EQ(m_prompter.fileDialogs[0].initialFolder, "");
}

}  // namespace
}  // namespace tez
