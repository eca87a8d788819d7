#include "platform/base/Prompt.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedPrompter, RecordsRequestsAndAnswersInTurn) {
  base::ScriptedPrompter script;
  script.AnswerMessage(base::MsgResult::No);
  script.AnswerInput("typed");
  EXPECT_EQ(base::MsgBox("Save the changes?", base::MsgButtons::YesNoCancel, base::MsgIcon::Question, "Exit"),
            base::MsgResult::No);
  EXPECT_EQ(base::MsgBox("Done"), base::MsgResult::OK);  // queue empty: the first button
  EXPECT_EQ(base::InputBox("Name?"), "typed");
  EXPECT_EQ(base::InputBox("Again?"), std::nullopt);
  EXPECT_EQ(base::ChooseFile({}), std::nullopt);
  ASSERT_EQ(script.messages.size(), 2u);
  EXPECT_EQ(script.messages[0].prompt, "Save the changes?");
  EXPECT_EQ(script.messages[0].title, "Exit");
  EXPECT_EQ(script.messages[0].icon, base::MsgIcon::Question);
  EXPECT_EQ(script.inputs.size(), 2u);
  EXPECT_EQ(script.fileDialogs.size(), 1u);
}

TEST(ScriptedPrompter, RestoresThePreviousAnswerer) {
  base::Prompter* before = &base::CurrentPrompter();
  {
    base::ScriptedPrompter outer;
    {
      base::ScriptedPrompter inner;
      EXPECT_EQ(&base::CurrentPrompter(), &inner);
    }
    EXPECT_EQ(&base::CurrentPrompter(), &outer);
  }
  EXPECT_EQ(&base::CurrentPrompter(), before);
}

}  // namespace
