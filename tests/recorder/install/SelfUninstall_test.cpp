// "-uninstall" with the recorder's own removal: the user's answer decides, and the maker's key
// goes only with the last of its programs.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/Prompt.h"
#include "recorder/app/CommandLine.h"
#include "recorder/install/DesktopEntries.h"
#include "recorder/install/SelfUninstall.h"
#include "recorder/settings/RecorderSettings.h"
#include "recorder/settings/RegistryHelpers.h"
#include "tests/recorder/kit/AppFixture.h"

namespace {

namespace fs = std::filesystem;

// Each test starts with the desktop entries written and two keys under the maker's key, one with
// the settings and one with the program folder. The scripted prompter stands in for the user.
class SelfUninstallTest : public AppStateTest {
 protected:
  void SetUp() override {
    AppStateTest::SetUp();
    // Copied into a string because setenv may invalidate what getenv returned. An empty optional
    // means the variable was not set, and TearDown then removes it again.
    if (const char* data = std::getenv("XDG_DATA_HOME")) m_data = data;
    ::setenv("XDG_DATA_HOME", (m_dir + "/data").c_str(), 1);
    // Puts the real removal into the table of steps that the command line goes through; TearDown
    // empties the table.
    reelsp2::SelfSetupSteps().SelfUninstall = reelsp2::SelfUninstall;
    // Comes after the change of XDG_DATA_HOME, so the entries land in the scratch folder and not
    // among the user's own.
    ASSERT_TRUE(reelsp2::WriteDesktopEntries(m_dir + "/prog", true));
    reelsp2::WriteRegDword(reelsp2::RecorderSettingsKey("State"), "FPS", 200);
    reelsp2::WriteRegString("SOFTWARE\\Fenmarch\\Reelsp2", m_dir + "/prog", "");
  }
  void TearDown() override {
    reelsp2::SelfSetupSteps() = {};
    if (m_data) ::setenv("XDG_DATA_HOME", m_data->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    AppStateTest::TearDown();
  }
  static bool KeyExists(const std::string& path) {
    return registry::Key::Open(registry::Root::CurrentUser, path).IsOpen();
  }
  int EntriesLeft() const {
    int left = 0;
    // exists gives true or false, which adds 1 or 0.
    for (const std::string& name : reelsp2::DesktopEntryNames()) left += fs::exists(m_dir + "/data/applications/" + name);
    return left;
  }

  base::ScriptedPrompter prompter;
  std::optional<std::string> m_data;
};

TEST_F(SelfUninstallTest, NoEndsWith1AndRemovesNothing) {
  prompter.AnswerMessage(base::MsgResult::No);
  EXPECT_EQ(reelsp2::HandleCommandLine({"Reelsp2", "-uninstall"}), 1);
  EXPECT_EQ(EntriesLeft(), 4);
  EXPECT_TRUE(KeyExists("SOFTWARE\\Fenmarch\\Reelspan 2\\State"));
  EXPECT_TRUE(KeyExists("SOFTWARE\\Fenmarch\\Reelsp2"));
}

TEST_F(SelfUninstallTest, YesRemovesTheEntriesTheSettingsAndTheLastMakerKey) {
  prompter.AnswerMessage(base::MsgResult::Yes);
  EXPECT_EQ(reelsp2::HandleCommandLine({"Reelsp2", "-uninstall"}), 0);
  EXPECT_EQ(EntriesLeft(), 0);
  EXPECT_FALSE(KeyExists("SOFTWARE\\Fenmarch\\Reelspan 2"));
  EXPECT_FALSE(KeyExists("SOFTWARE\\Fenmarch")) << "the recorder was the maker's last program";
  // The removal climbs no higher than the maker's key.
  EXPECT_TRUE(KeyExists("SOFTWARE"));
}

TEST_F(SelfUninstallTest, TheMakerKeyStaysWhileAnotherProgramOfTheMakerKeepsAKey) {
  // This third key keeps the maker's key from becoming empty when the recorder's two are gone.
  reelsp2::WriteRegDword("SOFTWARE\\Fenmarch\\Other Program", "Kept", 1);
  prompter.AnswerMessage(base::MsgResult::Yes);
  EXPECT_EQ(reelsp2::HandleCommandLine({"Reelsp2", "-uninstall"}), 0);
  EXPECT_FALSE(KeyExists("SOFTWARE\\Fenmarch\\Reelspan 2"));
  EXPECT_FALSE(KeyExists("SOFTWARE\\Fenmarch\\Reelsp2"));
  EXPECT_TRUE(KeyExists("SOFTWARE\\Fenmarch\\Other Program"));
}

TEST(DesktopExecArgument, QuotesAndEscapesWhatTheEntryReaderGivesAMeaningTo) {
  EXPECT_EQ(reelsp2::DesktopExecArgument("/opt/a b/Reelsp2"), "\"/opt/a b/Reelsp2\"");
  EXPECT_EQ(reelsp2::DesktopExecArgument("/x/$(id)`q`\"\\50%"), "\"/x/\\$(id)\\`q\\`\\\"\\\\50%%\"");
}

}  // namespace
