/*
 * Checks which program each launching command starts, in which folder and with which arguments,
 * and what it says when the program is missing. SetUp puts stub programs into a tools folder and
 * names them in the settings; a test then points a setting at Missing(), or blanks it, to reach
 * the message or the fallback. AwaitStart returns the folder a stub was started in, followed by
 * its arguments. Programs inherit the process's current folder, so a command that changes it also
 * affects the starts that follow.
 */
#include "interface/shell/Launching.h"

#include <gtest/gtest.h>

#include "tests/interface/shell/ShellFixture.h"

namespace tez {
namespace {

using testing::ShellFixture;
namespace fs = std::filesystem;

class LaunchingTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    m_model.settings.appFolder = ProgramFolder();
    // The manual's file name is derived from this: v4.0 leads to manualv40.pdf.
    m_model.settings.modelVersion = "v4.0";
    m_model.settings.helpFile = ProgramFolder() + "/tez.html";
    fs::create_directories(m_root.File("tools"));
    // One stub for each setting, each under its own name, so the name given to AwaitStart tells
    // which setting was used.
    for (const char* tool : {"vesk32", "viewer", "browser", "reader"}) MakeStub(m_root.File(std::string("tools/") + tool));
    m_model.settings.plotsExePath = m_root.File("tools/vesk32");
    m_model.settings.aviViewer = m_root.File("tools/viewer");
    m_model.settings.webBrowser = m_root.File("tools/browser");
    m_model.settings.acrobatReader = m_root.File("tools/reader");
    fs::create_directories(m_root.File("start"));
    fs::current_path(m_root.File("start"));
  }
  // The folder exists but the file does not, so a start fails with error 53.
  std::string Missing() const { return m_root.File("tools/gone"); }
};

TEST_F(LaunchingTest, ThePostProcessorStartsWithoutArgumentsInTheCurrentFolder) {
  RunPlots(m_model.settings);
  EXPECT_EQ(AwaitStart("vesk32"), std::vector<std::string>{m_root.File("start")});
  EXPECT_TRUE(m_prompter.messages.empty());

  m_model.settings.plotsExePath = Missing();
  RunPlots(m_model.settings);
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "Error 53 File not found\r\rusing ExecCmd routine.\r\r" + Missing());
}

TEST_F(LaunchingTest, AnAviFilePlaysInItsFolderWhichLaterStartsInherit) {
  fs::create_directories(m_root.File("Films/Lake Run"));
  const std::string film = m_root.File("Films/Lake Run/Temp Anim.AVI");
  m_root.Write("Films/Lake Run/Temp Anim.AVI", "RIFF");
  // The two settings disagree on purpose: the dialog takes just the file name from lastFile and
  // the folder from lastFolder.
  m_model.settings.lastFile = "/old/place/last.avi";
  m_model.settings.lastFolder = m_root.File("Films");
  m_prompter.AnswerFile(film);
  ViewAVI(m_model.settings);
  ASSERT_EQ(m_prompter.fileDialogs.size(), 1u);
  const base::FileDialogRequest& dialog = m_prompter.fileDialogs[0];
  EXPECT_EQ(dialog.title, "Select AVI file to View");
  EXPECT_EQ(dialog.filter, "AVI files (*.avi)|*.avi|All files (*.*)|*.*");
  EXPECT_EQ(dialog.fileName, "last.avi");
  EXPECT_EQ(dialog.initialFolder, m_root.File("Films"));
  EXPECT_EQ(AwaitStart("viewer"), (std::vector<std::string>{m_root.File("Films/Lake Run"), film}));
  // The chosen film is not remembered as the last file, although the current folder does move to
  // it.
  EXPECT_EQ(m_model.settings.lastFile, "/old/place/last.avi");

  // The post-processor is given no folder of its own, so it starts where viewing the film left the
  // process.
  RunPlots(m_model.settings);
  EXPECT_EQ(AwaitStart("vesk32"), std::vector<std::string>{m_root.File("Films/Lake Run")});
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(LaunchingTest, TheAviViewerIsTheOpenerOnlyWhenNoneIsNamed) {
  const std::string film = m_root.File("start/a.avi");
  m_model.settings.lastFolder = m_root.File("no such folder");
  // Blanks alone count as no viewer named, which leads to xdg-open.
  m_model.settings.aviViewer = "  ";
  m_prompter.AnswerFile(film);
  ViewAVI(m_model.settings);
  EXPECT_EQ(m_prompter.fileDialogs[0].initialFolder, m_root.File("start"));
  EXPECT_EQ(AwaitStart("xdg-open"), (std::vector<std::string>{m_root.File("start"), film}));

  // A viewer that is named but missing is reported and not replaced by xdg-open.
  m_model.settings.aviViewer = Missing();
  m_prompter.AnswerFile(film);
  ViewAVI(m_model.settings);
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "Error 53 opening media player.\r\rMake sure you have properly specified your default media player "
            "using Options... Media Player...");

  m_prompter.AnswerFile(std::nullopt);
  ViewAVI(m_model.settings);
  EXPECT_EQ(m_prompter.messages.size(), 1u);
  // The start awaited above no longer counts, so this speaks for the missing viewer and the
  // cancelled dialog.
  EXPECT_FALSE(Started("xdg-open"));
}

TEST_F(LaunchingTest, WebPagesOpenInTheBrowserAndAMissingBrowserIsNamed) {
  struct Case {
    WebPage page;
    std::string path, blanks;
  };
  // The blanks are part of the expected message: two for the Faq page, three for the others.
  const Case cases[] = {{WebPage::Downloads, "/wqm/download.htm", "   "},
                        {WebPage::Faq, "/wqm/veskfaq.htm", "  "},
                        {WebPage::Website, "/wqm/", "   "},
                        {WebPage::W2Manual, "/w2/docs/", "   "}};
  for (const Case& c : cases) {
    // Set again in each turn, because the second half of the turn before pointed it at a missing
    // file.
    m_model.settings.webBrowser = m_root.File("tools/browser");
    OpenWebPage(m_model.settings, c.page);
    EXPECT_EQ(AwaitStart("browser"), (std::vector<std::string>{m_root.File("start"), kWebSite + c.path})) << c.path;
    m_model.settings.webBrowser = Missing();
    // Takes the messages in place of m_prompter while it lives, so each case counts from zero.
    base::ScriptedPrompter prompter;
    OpenWebPage(m_model.settings, c.page);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].prompt,
              "Web browser file not found!" + c.blanks + "Specify using Options... Set Paths> Web Browser.");
  }
}

TEST_F(LaunchingTest, TheManualOpensInThePdfReaderElseInTheBrowser) {
  const std::string manual = ProgramFolder() + "/w2/manual/manualv40.pdf";
  OpenW2Manual(m_model.settings);
  EXPECT_EQ(AwaitStart("reader"), (std::vector<std::string>{m_root.File("start"), manual}));
  // The settings change step by step and stay changed: with the reader missing the browser takes
  // over, and with the browser blank as well xdg-open does. None of these steps shows a message.
  m_model.settings.acrobatReader = Missing();
  OpenW2Manual(m_model.settings);
  EXPECT_EQ(AwaitStart("browser"), (std::vector<std::string>{m_root.File("start"), manual}));
  m_model.settings.webBrowser = "";
  OpenW2Manual(m_model.settings);
  EXPECT_EQ(AwaitStart("xdg-open"), (std::vector<std::string>{m_root.File("start"), manual}));
  EXPECT_TRUE(m_prompter.messages.empty());
  // The point of the version is dropped, so v3.71 gives manualv371.pdf; v9 gives an empty path.
  EXPECT_EQ(ManualPath("/p", "v3.71"), "/p/w2/manual/manualv371.pdf");
  EXPECT_EQ(ManualPath("/p", "v9"), "");
}

TEST_F(LaunchingTest, HelpOpensThePagesInTheBrowser) {
  ShowHelp(m_model.settings);
  EXPECT_EQ(AwaitStart("browser"), (std::vector<std::string>{m_root.File("start"), ProgramFolder() + "/tez.html"}));
}

TEST_F(LaunchingTest, TheDevelopersProgramMustExist) {
  m_model.settings.guiEditor = Missing();
  RunGuiEditor(m_model.settings);
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "The file specified in Options... Set Paths> DEZ GUI... :\r\r" + Missing() +
                "\r\rdoes not exist on your PC.\r\rPlease use Options... Set Paths> DEZ GUI... and set the correct path.");
  // Any existing program will do here. The list holds the folder alone, so the program gets no
  // arguments.
  m_model.settings.guiEditor = m_root.File("tools/reader");
  RunGuiEditor(m_model.settings);
  EXPECT_EQ(AwaitStart("reader"), std::vector<std::string>{m_root.File("start")});
}

}  // namespace
}  // namespace tez
