/*
 * Times ExecCmd on real child processes with a steady clock and checks what it reports. Each test
 * builds its ScriptedPrompter before the call, because message boxes raised inside ExecCmd are
 * read back from that object's list afterwards. A start that succeeds leaves the list empty.
 */
#include "interface/helpers/ExecCmd.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/base/Prompt.h"
#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

using Clock = std::chrono::steady_clock;

TEST(ExecCmd, WaitBlocksUntilTheProgramEnds) {
  base::ScriptedPrompter prompter;
  auto begin = Clock::now();
  EXPECT_TRUE(ExecCmd({"sleep", "1"}, "wait"));
  EXPECT_GE(Clock::now() - begin, std::chrono::milliseconds(950));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST(ExecCmd, AnyOtherModeReturnsAtOnce) {
  base::ScriptedPrompter prompter;
  // "Wait" with a capital and the empty string return early as "nowait" does, so the mode is
  // compared exactly, case included.
  for (const char* mode : {"nowait", "Wait", ""}) {
    auto begin = Clock::now();
    EXPECT_TRUE(ExecCmd({"sleep", "1"}, mode)) << mode;
    EXPECT_LT(Clock::now() - begin, std::chrono::milliseconds(500)) << mode;
  }
  EXPECT_TRUE(prompter.messages.empty());
}

TEST(ExecCmd, AProgramThatCannotStartIsReported) {
  testing::TestFolder folder;
  base::ScriptedPrompter prompter;
  auto begin = Clock::now();
  EXPECT_FALSE(ExecCmd({folder.File("w2 model.exe"), "w2_con.npt"}, "wait"));
  EXPECT_LT(Clock::now() - begin, std::chrono::milliseconds(500));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt,
            "Error 53 File not found\r\rusing ExecCmd routine.\r\r" + folder.File("w2 model.exe"));
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
}

}  // namespace
}  // namespace tez
