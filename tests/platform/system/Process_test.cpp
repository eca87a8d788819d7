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
#include "tests/support/Await.h"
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
      sys::StartProgram({WriteEchoProgram(), tricky, "second"}, {sys::StartWait::Wait, m_folder.string(), {}});
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(ReadAll(m_folder / "args.txt"), tricky + "\nsecond\n");
  EXPECT_FALSE(fs::exists(m_folder / "X"));
  EXPECT_FALSE(fs::exists(m_folder / "Y"));
}

TEST_F(StartProgramTest, WaitBlocksUntilTheProgramEndsAndGivesItsExitCode) {
  auto begin = std::chrono::steady_clock::now();
  sys::StartResult result = sys::StartProgram({"sh", "-c", "sleep 1; exit 3"}, {sys::StartWait::Wait, "", {}});
  auto elapsed = std::chrono::steady_clock::now() - begin;
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_GE(elapsed, std::chrono::milliseconds(950));
}

TEST_F(StartProgramTest, NoWaitReturnsWhileTheProgramStillRuns) {
  // The program ends only after the test has let it go, which it does after the call returned, or
  // by itself after a minute, when a call that waited would at last return.
  const fs::path done = m_folder / "done", release = m_folder / "release";
  sys::StartResult result = sys::StartProgram(
      {"sh", "-c", "i=0; while [ ! -e \"$1\" ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done; touch \"$0\"",
       done.string(), release.string()},
      {sys::StartWait::NoWait, "", {}});
  ASSERT_TRUE(result.started);
  EXPECT_FALSE(fs::exists(done));
  std::ofstream(release).put('x');
  // The program goes on by itself after the call has returned.
  EXPECT_TRUE(testsupport::Await([&] { return fs::exists(done); }));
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
      sys::StartProgram({"sh", "-c", "ls /proc/self/fd > fds.txt"}, {sys::StartWait::Wait, m_folder.string(), {}});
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
      {{"true"}, {sys::StartWait::Wait, (m_folder / "no folder").string(), {}}, ENOENT},
  };
  for (const Case& c : cases) {
    sys::StartResult result = sys::StartProgram(c.arguments, c.options);
    EXPECT_FALSE(result.started) << (c.arguments.empty() ? "(empty)" : c.arguments[0]);
    EXPECT_EQ(result.errorNumber, c.errorNumber) << (c.arguments.empty() ? "(empty)" : c.arguments[0]);
    EXPECT_FALSE(result.errorText.empty());
  }
}

}  // namespace
