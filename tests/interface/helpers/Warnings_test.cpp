/*
 * Fills Reports by hand and checks which message boxes ShowReport makes of them and what it
 * returns. Notices come first in the order they were added, then the failure if it has a text; the
 * return value tells whether the report holds a failure, shown or not.
 */
#include "interface/helpers/Warnings.h"

#include <gtest/gtest.h>

#include "platform/base/Prompt.h"

namespace tez {
namespace {

TEST(ShowReport, ShowsTheNoticesInOrderThenTheFailureUnderTheProgramsTitle) {
  enum class Kind { Failed };
  Report<Kind> report;
  report.Warn("first warning");
  report.Add({"DirOnly: a message without an icon", true});
  // The place "/where" does not appear in the box: the prompt expected below is the failure's text
  // alone.
  report.Fail(Kind::Failed, "the failure", "/where");

  base::ScriptedPrompter prompter;
  EXPECT_FALSE(ShowReport(report));
  ASSERT_EQ(prompter.messages.size(), 3u);
  const std::pair<const char*, base::MsgIcon> expected[] = {{"first warning", base::MsgIcon::Exclamation},
                                                            {"DirOnly: a message without an icon", base::MsgIcon::None},
                                                            {"the failure", base::MsgIcon::Exclamation}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(prompter.messages[i].prompt, expected[i].first) << i;
    EXPECT_EQ(prompter.messages[i].icon, expected[i].second) << i;
    EXPECT_EQ(prompter.messages[i].buttons, base::MsgButtons::OK) << i;
    EXPECT_EQ(prompter.messages[i].title, "tez") << i;
  }
}

TEST(ShowReport, AFailureThatTheNoticesToldAddsNoBoxAndSuccessShowsOnlyNotices) {
  enum class Kind { Failed };
  Report<Kind> told;
  told.Warn("the branch count differs");
  // An empty text means that the notice before has already told the user. No second box follows,
  // yet ShowReport still returns false.
  told.Fail(Kind::Failed, "", "/where");
  Report<Kind> fine;
  fine.Warn("a warning on the way");

  base::ScriptedPrompter prompter;
  EXPECT_FALSE(ShowReport(told));
  EXPECT_TRUE(ShowReport(fine));
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].prompt, "the branch count differs");
  EXPECT_EQ(prompter.messages[1].prompt, "a warning on the way");
}

}  // namespace
}  // namespace tez
