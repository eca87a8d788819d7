/*
 * Checks how the launcher joins a program's arguments into one text and how it starts other
 * programs. While a StarterRecorder is in scope it takes the starts and answers with the result
 * the test has set, and a ScriptedPrompter collects the message boxes, so a failed start is judged
 * by its wording. The last test has no recorder, so its starts reach the system.
 */
#include "metdata/app/Launcher.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "metdata/app/CommandLine.h"
#include "platform/base/Prompt.h"
#include "StarterRecorder.h"

namespace wendlor {
namespace {

TEST(CommandTail, JoinsArgumentsAndDropsOnePairOfQuotes) {
  // argv carries no null after its last entry, so CommandTail has to go by the count alone.
  struct Case { std::vector<const char*> argv; const char* tail; };
  // The program's own name is left out and the rest is joined with blanks before the quotes are
  // looked at: "/data/my and lake/w2_con.npt" arrive as two arguments, yet their outer quotes go
  // as one pair. Of two nested pairs only the outer one goes, and a lone opening quote stays.
  const Case cases[] = {
      {{"wendlor"}, ""},
      {{"wendlor", "/data/lake/w2_con.npt"}, "/data/lake/w2_con.npt"},
      {{"wendlor", "\"/data/my", "lake/w2_con.npt\""}, "/data/my lake/w2_con.npt"},
      {{"wendlor", "\"/data/my lake/w2_con.npt\""}, "/data/my lake/w2_con.npt"},
      {{"wendlor", "\"\"x\"\""}, "\"x\""},
      {{"wendlor", "\"half"}, "\"half"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandTail(static_cast<int>(c.argv.size()), c.argv.data()), c.tail);
  }
}

TEST(Launcher, StartsFromArgumentListsAndReportsAFailedStart) {
  StarterRecorder recorder;
  base::ScriptedPrompter prompter;
  EXPECT_TRUE(RunProgram({"gunzip", "/data/a b.gz"}, "wait"));
  // The blank must not split the address: the browser gets it whole, as the one argument after its
  // path.
  EXPECT_TRUE(OpenInBrowser("https://example.org/a?b=c d", "nowait"));
  ASSERT_EQ(recorder.started.size(), 2u);
  EXPECT_EQ(recorder.started[0], (std::vector<std::string>{"gunzip", "/data/a b.gz"}));
  EXPECT_EQ(recorder.waits[0], sys::StartWait::Wait);
  EXPECT_EQ(recorder.started[1], (std::vector<std::string>{browserPath, "https://example.org/a?b=c d"}));
  EXPECT_EQ(recorder.waits[1], sys::StartWait::NoWait);
  EXPECT_TRUE(prompter.messages.empty());

  // RunProgram shows the system's own text, while OpenInBrowser chooses its words by the error
  // code: ENOENT says the browser was not found, and EACCES gives the general box.
  recorder.result = {false, ENOENT, "No such file or directory", -1};
  EXPECT_FALSE(RunProgram({"gunzip", "x"}, "wait"));
  EXPECT_FALSE(OpenInBrowser("https://example.org", "nowait"));
  recorder.result = {false, EACCES, "Permission denied", -1};
  EXPECT_FALSE(OpenInBrowser("https://example.org", "nowait"));
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages[0].prompt, "Could not start the program:\r\rgunzip\r\rNo such file or directory");
  EXPECT_EQ(prompter.messages[1].prompt,
            "Web browser not found!\r\rPlease tell Pellam where your browser resides using\r"
            "Tools... Options... External Apps tab... Web Browser... button.");
  EXPECT_EQ(prompter.messages[2].prompt,
            "Error finding or using Web browser.\r\rPlease check your browser specification in\r"
            "Tools... Options... External Apps tab... Web Browser...");
  for (const auto& message : prompter.messages) EXPECT_EQ(message.icon, base::MsgIcon::Exclamation);
}

TEST(Launcher, TheSystemStarterRunsARealProgram) {
  base::ScriptedPrompter prompter;
  EXPECT_TRUE(RunProgram({"true"}, "wait"));
  EXPECT_FALSE(RunProgram({"/nonexistent/program"}, "wait"));
  EXPECT_EQ(prompter.messages.size(), 1u);
}

}  // namespace
}  // namespace wendlor
