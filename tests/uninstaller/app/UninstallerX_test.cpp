// UnReelsp2 on an X display, as a user runs it: the recorder's question is a window of its own,
// found by its caption and answered with a key from outside, and nothing goes before the answer.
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

class UninstallOnXTest : public InstallTest {
 protected:
  void SetUp() override {
    if (!testkit::HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    Install();
    testkit::WriteFile(Prefix() + "/mine.txt", "user's");
  }
  void TearDown() override {
    if (m_uninstaller > 0 && ::waitpid(m_uninstaller, nullptr, WNOHANG) == 0) {
      ::kill(m_uninstaller, SIGKILL);
      ::waitpid(m_uninstaller, nullptr, 0);
    }
  }

  void StartUninstaller() {
    const std::vector<std::string> command = Command(Prefix() + "/UnReelsp2", {}, true);
    m_uninstaller = ::fork();
    if (m_uninstaller == 0) {
      std::vector<char*> argv;
      for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execvp(argv[0], argv.data());
      ::_exit(99);
    }
  }
  // The window captioned as the question, by the X server's list; empty when none is shown in time.
  static std::string AwaitQuestion() {
    for (const auto end = Clock::now() + kDeadline; Clock::now() < end;) {
      const testkit::ProgramRun found = testkit::Run({"xdotool", "search", "--onlyvisible", "--name", "^Reelspan 2$"});
      if (found.exitCode == 0 && !found.out.empty()) return found.out.substr(0, found.out.find('\n'));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
  }
  // The key pressed in the question's window until the uninstaller ends; its exit code, or -1.
  int Answer(const std::string& window, const std::string& key) {
    for (const auto end = Clock::now() + kDeadline; Clock::now() < end;) {
      testkit::Run({"xdotool", "windowfocus", "--sync", window});
      testkit::Run({"xdotool", "key", key});
      // The box may not take keys the moment it is shown: the key goes again while it stays.
      for (const auto again = Clock::now() + std::chrono::seconds(3); Clock::now() < again;) {
        int status = 0;
        if (::waitpid(m_uninstaller, &status, WNOHANG) == m_uninstaller) {
          m_uninstaller = 0;
          return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    return -1;
  }

  pid_t m_uninstaller = 0;
};

TEST_F(UninstallOnXTest, WhileTheQuestionWaitsNothingGoesAndEscapeLeavesEverything) {
  StartUninstaller();
  const std::string window = AwaitQuestion();
  ASSERT_FALSE(window.empty()) << "no question window";
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(Installed()) << "nothing removed before an answer";
  EXPECT_EQ(Answer(window, "Escape"), 0) << "closed without a Yes: the uninstaller ends quietly";
  EXPECT_TRUE(Installed());
  EXPECT_TRUE(fs::exists(Prefix() + "/Reelsp2"));
}

TEST_F(UninstallOnXTest, YesRemovesTheEntriesAndTheListedFilesAndKeepsTheUsersOwn) {
  StartUninstaller();
  const std::string window = AwaitQuestion();
  ASSERT_FALSE(window.empty()) << "no question window";
  EXPECT_TRUE(Installed());
  // Yes is the question's default button.
  EXPECT_EQ(Answer(window, "Return"), 0);
  EXPECT_FALSE(fs::exists(Entries() + "/reelsp2.desktop"));
  EXPECT_FALSE(fs::exists(ServiceFile()));
  EXPECT_FALSE(fs::exists(Prefix() + "/Reelsp2"));
  EXPECT_FALSE(fs::exists(Prefix() + "/UnReelsp2"));
  EXPECT_TRUE(fs::exists(Prefix() + "/mine.txt"));
}

}  // namespace
