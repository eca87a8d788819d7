// UnReelsp2 and the recorder's "-install" on an X display, as a user runs them: each question is a
// window of its own, found by its caption and answered with a key from outside, and nothing is
// removed or installed before the answer.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/uninstaller/app/InstallFixture.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kDeadline = std::chrono::seconds(60);

class SetupOnXTest : public InstallTest {
 protected:
  void SetUp() override {
    if (!testkit::HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  }
  void TearDown() override {
    if (m_program > 0 && ::waitpid(m_program, nullptr, WNOHANG) == 0) {
      ::kill(m_program, SIGKILL);
      ::waitpid(m_program, nullptr, 0);
    }
  }

  void Start(const std::string& program, const std::vector<std::string>& arguments) {
    const std::vector<std::string> command = Command(program, arguments, true);
    m_program = ::fork();
    if (m_program == 0) {
      std::vector<char*> argv;
      for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execvp(argv[0], argv.data());
      ::_exit(99);
    }
  }
  // A shown window of this caption other than before, by the X server's list; empty when none is
  // shown in time.
  static std::string AwaitWindow(const std::string& caption, const std::string& before = "") {
    for (const auto end = Clock::now() + kDeadline; Clock::now() < end;) {
      const testkit::ProgramRun found = testkit::Run({"xdotool", "search", "--onlyvisible", "--name", "^" + caption + "$"});
      for (size_t at = 0; found.exitCode == 0 && at < found.out.size();) {
        const size_t line = found.out.find('\n', at);
        const std::string window = found.out.substr(at, line - at);
        if (window != before) return window;
        at = line == std::string::npos ? line : line + 1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
  }
  // The key pressed in the window until the window goes; false when it stays.
  static bool Answer(const std::string& window, const std::string& key) {
    for (const auto end = Clock::now() + kDeadline; Clock::now() < end;) {
      testkit::Run({"xdotool", "windowfocus", "--sync", window});
      testkit::Run({"xdotool", "key", key});
      // The box may not take keys the moment it is shown: the key goes again while it stays.
      for (const auto again = Clock::now() + std::chrono::seconds(3); Clock::now() < again;) {
        if (testkit::Run({"xdotool", "getwindowname", window}).exitCode != 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    return false;
  }

  // The program's exit code once it ends; -1 when it does not end in time.
  int AwaitEnd() {
    for (const auto end = Clock::now() + kDeadline; Clock::now() < end;) {
      int status = 0;
      if (::waitpid(m_program, &status, WNOHANG) == m_program) {
        m_program = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }

  pid_t m_program = 0;
};

TEST_F(SetupOnXTest, WhileTheQuestionWaitsNothingGoesAndEscapeLeavesEverything) {
  Install();
  testkit::WriteFile(Prefix() + "/mine.txt", "user's");
  Start(Prefix() + "/UnReelsp2", {});
  const std::string window = AwaitWindow("Reelspan 2");
  ASSERT_FALSE(window.empty()) << "no question window";
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(Installed()) << "nothing removed before an answer";
  ASSERT_TRUE(Answer(window, "Escape"));
  EXPECT_EQ(AwaitEnd(), 0) << "closed without a Yes: the uninstaller ends quietly";
  EXPECT_TRUE(Installed());
  EXPECT_TRUE(fs::exists(Prefix() + "/Reelsp2"));
}

TEST_F(SetupOnXTest, YesRemovesTheEntriesAndTheListedFilesAndKeepsTheUsersOwn) {
  Install();
  testkit::WriteFile(Prefix() + "/mine.txt", "user's");
  Start(Prefix() + "/UnReelsp2", {});
  const std::string window = AwaitWindow("Reelspan 2");
  ASSERT_FALSE(window.empty()) << "no question window";
  EXPECT_TRUE(Installed());
  // Yes is the question's default button.
  ASSERT_TRUE(Answer(window, "Return"));
  EXPECT_EQ(AwaitEnd(), 0);
  EXPECT_FALSE(fs::exists(Entries() + "/reelsp2.desktop"));
  EXPECT_FALSE(fs::exists(ServiceFile()));
  EXPECT_FALSE(fs::exists(Prefix() + "/Reelsp2"));
  EXPECT_FALSE(fs::exists(Prefix() + "/UnReelsp2"));
  EXPECT_TRUE(fs::exists(Prefix() + "/mine.txt"));
}

TEST_F(SetupOnXTest, TheInteractiveInstallAsksThenOffersTheFolderAndACancelInstallsNothing) {
  const std::string standard = m_home.File(".local/opt/Reelsp2");
  Start(REELSP2_PROGRAM, {"-install"});
  const std::string question = AwaitWindow("Reelspan 2 Setup");
  ASSERT_FALSE(question.empty()) << "no question window";
  ASSERT_TRUE(Answer(question, "Return")) << "Yes";
  const std::string chooser = AwaitWindow("Reelspan 2 Setup", question);
  ASSERT_FALSE(chooser.empty()) << "no folder chooser";
  ASSERT_TRUE(Answer(chooser, "Escape"));
  EXPECT_EQ(AwaitEnd(), 0) << "a cancelled installation is no failure";
  EXPECT_FALSE(std::filesystem::exists(standard));
  EXPECT_FALSE(std::filesystem::exists(Entries()));
}

}  // namespace
