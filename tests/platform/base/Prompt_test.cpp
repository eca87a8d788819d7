/*
 * Checks that the free functions MsgBox, InputBox and ChooseFile go to whichever answerer is
 * current. A ScriptedPrompter takes over when it is constructed, records the requests and plays
 * back the replies queued for it, and its destructor puts the previous answerer back. With none
 * installed, the default answerer replies by itself and writes to standard error.
 */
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
  // The one queued reply went to the call above, so an empty queue gives no value at all, which
  // differs from an empty text.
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

// With no window to ask in, nothing that a question asks for is done: the answer is the button
// that leaves everything as it is, and standard error says so.
TEST(ConsolePrompter, AnswersAQuestionNobodyWasAskedWithTheButtonThatDoesNothing) {
  // SetPrompter returns the answerer it replaces, so null here shows that no scripted one is still
  // installed.
  ASSERT_EQ(base::SetPrompter(nullptr), nullptr) << "the default answerer is in use";
  const struct {
    base::MsgButtons buttons;
    base::MsgResult answer;
  } cases[] = {
      {base::MsgButtons::OK, base::MsgResult::OK},
      {base::MsgButtons::YesNo, base::MsgResult::No},
      {base::MsgButtons::YesNoCancel, base::MsgResult::Cancel},
      {base::MsgButtons::OKCancel, base::MsgResult::Cancel},
      {base::MsgButtons::RetryCancel, base::MsgResult::Cancel},
      {base::MsgButtons::AbortRetryIgnore, base::MsgResult::Abort},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(base::MsgBox("Remove everything?", c.buttons, base::MsgIcon::Question, "Remover"), c.answer);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("Remover: Remove everything?\n", 0), 0u) << said;
    // OK leaves nothing to refuse, so its output must lack the note; the other five cases must
    // carry it.
    EXPECT_EQ(said.find("not asked") != std::string::npos, c.answer != base::MsgResult::OK) << said;
  }
}

}  // namespace
