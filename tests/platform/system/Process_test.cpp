#include "platform/system/Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

class StartProgramTest : public ::testing::Test {
 protected:
  // A program that writes each of its arguments on a line of args.txt in its current folder.
  std::string WriteEchoProgram() {
    fs::path program = m_folder / "echo args";
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt\n";
    fs::permissions(program, fs::perms::owner_all);
    return program.string();
  }

  static std::string ReadAll(const fs::path& path) {
    auto bytes = base::ReadBytes(path.string());
    return bytes ? bytes.value() : std::string();
  }

  testsupport::ScratchFolder m_scratch;
  const fs::path m_folder = m_scratch.Path();
};

TEST_F(StartProgramTest, PassesEachArgumentAsItStandsWithoutAShell) {
  const std::string tricky = (m_folder / "a b \"q\" $(touch X) ;touch Y").string();
  sys::StartResult result =
      sys::StartProgram({WriteEchoProgram(), tricky, "second"}, {sys::StartWait::Wait, m_folder.string()});
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(ReadAll(m_folder / "args.txt"), tricky + "\nsecond\n");
  EXPECT_FALSE(fs::exists(m_folder / "X"));
  EXPECT_FALSE(fs::exists(m_folder / "Y"));
}

TEST_F(StartProgramTest, WaitBlocksUntilTheProgramEndsAndGivesItsExitCode) {
  auto begin = std::chrono::steady_clock::now();
  sys::StartResult result = sys::StartProgram({"sh", "-c", "sleep 1; exit 3"}, {sys::StartWait::Wait, ""});
  auto elapsed = std::chrono::steady_clock::now() - begin;
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_GE(elapsed, std::chrono::milliseconds(950));
}

TEST_F(StartProgramTest, NoWaitReturnsWhileTheProgramStillRuns) {
  const fs::path done = m_folder / "done";
  auto begin = std::chrono::steady_clock::now();
  sys::StartResult result =
      sys::StartProgram({"sh", "-c", "sleep 1; touch \"$0\"", done.string()}, {sys::StartWait::NoWait, ""});
  auto elapsed = std::chrono::steady_clock::now() - begin;
  ASSERT_TRUE(result.started);
  EXPECT_LT(elapsed, std::chrono::milliseconds(500));
  EXPECT_FALSE(fs::exists(done));
  // The program goes on by itself after the call has returned.
  for (int i = 0; i < 100 && !fs::exists(done); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(fs::exists(done));
}

TEST_F(StartProgramTest, TheProgramInheritsNoneOfOurDescriptors) {
  // A descriptor without close-on-exec, as a library or an older call might leave one; a high
  // number, so that no descriptor the program opens itself can take it.
  const int opened = ::open((m_folder / "held.txt").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(opened, 0);
  const int held = ::dup2(opened, 57);
  ::close(opened);
  ASSERT_EQ(held, 57);
  sys::StartResult result =
      sys::StartProgram({"sh", "-c", "ls /proc/self/fd > fds.txt"}, {sys::StartWait::Wait, m_folder.string()});
  ::close(held);
  ASSERT_TRUE(result.started);
  const std::vector<std::string> fds = base::Split(ReadAll(m_folder / "fds.txt"), '\n');
  EXPECT_NE(std::find(fds.begin(), fds.end(), "2"), fds.end());
  EXPECT_EQ(std::find(fds.begin(), fds.end(), "57"), fds.end());
}

TEST_F(StartProgramTest, ReportsWhatCannotStart) {
  struct Case {
    std::vector<std::string> arguments;
    sys::StartOptions options;
    int errorNumber;
  };
  const fs::path notExecutable = m_folder / "plain.txt";
  std::ofstream(notExecutable) << "text\n";
  const Case cases[] = {
      {{(m_folder / "missing.exe").string()}, {}, ENOENT},
      {{"no-such-program-anywhere"}, {}, ENOENT},
      {{notExecutable.string()}, {}, EACCES},
      {{}, {}, ENOENT},
      {{"true"}, {sys::StartWait::Wait, (m_folder / "no folder").string()}, ENOENT},
  };
  for (const Case& c : cases) {
    sys::StartResult result = sys::StartProgram(c.arguments, c.options);
    EXPECT_FALSE(result.started) << (c.arguments.empty() ? "(empty)" : c.arguments[0]);
    EXPECT_EQ(result.errorNumber, c.errorNumber) << (c.arguments.empty() ? "(empty)" : c.arguments[0]);
    EXPECT_FALSE(result.errorText.empty());
  }
}

}  // namespace
