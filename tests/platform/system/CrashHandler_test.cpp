#include "platform/system/CrashHandler.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/base/TextFile.h"
#include "platform/system/Process.h"
#include "tests/support/ScratchFolder.h"

// Outside an unnamed namespace, so that the program's exported symbols name it in the backtrace.
namespace crashtest {

[[gnu::noinline]] void FaultInOurCode(int signal) {
  std::raise(signal);
  // Not reached; keeps the call from becoming a jump.
  std::abort();
}

// A real fault, as a bad pointer gives one; the undefined-behaviour checker would stop it first.
[[gnu::noinline, gnu::no_sanitize("undefined")]] void WriteThroughNull(int*& where) {
  *static_cast<volatile int*>(where) = 42;
}

}  // namespace crashtest

namespace {

std::string ReadAll(const std::string& path) {
  auto bytes = base::ReadBytes(path);
  return bytes ? bytes.value() : std::string();
}

// The child of a death test is a fork, so it writes where the parent looks.
TEST(CrashHandler, AFatalSignalLeavesItsNameAndOurCallsInTheCrashFileAndStillEndsTheProgram) {
  ::testing::FLAGS_gtest_death_test_style = "fast";
  const struct {
    int signal;
    const char* told;
  } cases[] = {{SIGSEGV, "fatal signal 11 (SIGSEGV)"}, {SIGABRT, "fatal signal 6 (SIGABRT)"}};
  for (const auto& c : cases) {
    testsupport::ScratchFolder folder;
    const std::string crashFile = sys::CrashFilePath("crashtest", folder.Path());
    EXPECT_EXIT(
        {
          sys::InstallCrashHandler("crashtest", folder.Path() + "/not yet known");
          sys::SetCrashFolder(folder.Path());
          crashtest::FaultInOurCode(c.signal);
        },
        ::testing::KilledBySignal(c.signal), "crashtest: fatal signal [0-9]+ .SIG");
    const std::string report = ReadAll(crashFile);
    EXPECT_NE(report.find(std::string("crashtest: ") + c.told), std::string::npos) << report;
    EXPECT_NE(report.find("Backtrace, innermost call first:"), std::string::npos) << report;
    EXPECT_NE(report.find("FaultInOurCode"), std::string::npos) << report;
  }

  testsupport::ScratchFolder folder;
  int* nowhere = nullptr;
  EXPECT_EXIT(
      {
        sys::InstallCrashHandler("crashtest", folder.Path());
        crashtest::WriteThroughNull(nowhere);
      },
      ::testing::KilledBySignal(SIGSEGV), "fatal signal 11 .SIGSEGV. at address 0x0,");
  EXPECT_NE(ReadAll(sys::CrashFilePath("crashtest", folder.Path())).find("WriteThroughNull"), std::string::npos);
}

TEST(CrashHandler, WithoutAFolderItTellsStandardErrorOnly) {
  ::testing::FLAGS_gtest_death_test_style = "fast";
  testsupport::ScratchFolder folder;
  EXPECT_EXIT(
      {
        sys::InstallCrashHandler("crashtest", folder.Path());
        sys::SetCrashFolder("");
        crashtest::FaultInOurCode(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "FaultInOurCode");
  EXPECT_TRUE(ReadAll(sys::CrashFilePath("crashtest", folder.Path())).empty());
}

// Standard error a pipe whose reader has gone: the toolkit's next warning must not end the
// program; a program it starts still ends by SIGPIPE, as pipelines expect.
TEST(CrashHandler, AWriteToAPipeNobodyReadsFailsInsteadOfEndingTheProgram) {
  ::testing::FLAGS_gtest_death_test_style = "fast";
  testsupport::ScratchFolder folder;
  EXPECT_EXIT(
      {
        sys::InstallCrashHandler("crashtest", folder.Path());
        int ends[2];
        if (::pipe(ends) != 0) std::_Exit(3);
        ::close(ends[0]);
        const bool failed = ::write(ends[1], "warning\n", 8) < 0 && errno == EPIPE;
        const sys::StartResult child =
            sys::StartProgram({"sh", "-c", "kill -PIPE $$; exit 0"}, {sys::StartWait::Wait, ""});
        // The child ended by the signal: no exit code.
        std::_Exit(failed && child.started && child.exitCode == -1 ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
