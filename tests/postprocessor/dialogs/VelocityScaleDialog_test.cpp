/*
 * Runs the velocity scale dialog through a table of typed values and checks the boxes, the message
 * and what is stored. A script fills the boxes and presses the button while EditVelocityScale is
 * open; the outcome is then read from the window's settings and the prompter. Both speeds are
 * stored or neither is, and the horizontal one is checked first.
 */
#include "postprocessor/dialogs/VelocityScaleDialog.h"

#include <gtest/gtest.h>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/ModalScript.h"
#include "postprocessor/dialogs/frmvscale.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

TEST(VelocityScaleDialogTest, TheSpeedsAreStoredOnlyWhenBothAreAboveZero) {
  forms::EnsureApplication();
  dialogs::frmvscale form;
  // The boxes show at most four decimals, so a stored 0.00004 appears as "0.0" and is refused even
  // when nobody types; the stored value survives. With "-1" and "x" both boxes are wrong but only
  // the horizontal message appears. With "1" and "0" the valid horizontal speed is dropped along
  // with the vertical one. Trailing text is ignored, as in "2.5 m/s".
  const struct {
    float storedX, storedY;
    const char *shownX, *shownY;  // the boxes as the dialog opens
    const char *typedX, *typedY;  // nullptr leaves a box as shown
    const char* message;          // empty when accepted
    float x, y;                   // afterwards
  } cases[] = {
      {0.1f, 1, "0.1", "1.0", "0.5", "2", "", 0.5f, 2},
      {0.1f, 1, "0.1", "1.0", "2.5 m/s", nullptr, "", 2.5f, 1},
      {0.00004f, 1, "0.0", "1.0", nullptr, nullptr, "Horizontal scale maximum must be greater than 0\rScale will not be changed.", 0.00004f, 1},
      {0.1f, 1.23456f, "0.1", "1.2346", "-1", "x", "Horizontal scale maximum must be greater than 0\rScale will not be changed.", 0.1f, 1.23456f},
      {0.1f, 1, "0.1", "1.0", "1", "0", "Vertical scale maximum must be greater than 0\rScale will not be changed.", 0.1f, 1},
      {0.1f, 1, "0.1", "1.0", "fast", nullptr, "Horizontal scale maximum must be greater than 0\rScale will not be changed.", 0.1f, 1},
  };
  for (const auto& c : cases) {
    ResetProgramState();
    PlotWindowSettings& s = portfolio.window[2];
    s.xScalingFactor = c.storedX;
    s.yScalingFactor = c.storedY;
    // Prompter and script are created anew in each round, before the dialog opens, so the counts
    // below belong to this case alone.
    base::ScriptedPrompter prompter;
    forms::ModalScript script;
    script.Then([&](forms::Form&) {
      EXPECT_EQ(form.txtxscale.Text(), c.shownX);
      EXPECT_EQ(form.txtyscale.Text(), c.shownY);
      if (c.typedX) form.txtxscale.SetText(c.typedX);
      if (c.typedY) form.txtyscale.SetText(c.typedY);
      form.cmdexit.Press();
    });
    dialogs::EditVelocityScale(form, 2);
    const bool accepted = std::string(c.message).empty();
    EXPECT_EQ(script.shownCaptions, std::vector<std::string>{"Edit Velocity Scale"});
    ASSERT_EQ(prompter.messages.size(), accepted ? 0u : 1u) << c.typedX;
    if (!accepted) {
      EXPECT_EQ(prompter.messages[0].prompt, c.message);
      EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
    }
    EXPECT_FLOAT_EQ(s.xScalingFactor, c.x) << c.typedX;
    EXPECT_FLOAT_EQ(s.yScalingFactor, c.y) << c.typedX;
    EXPECT_EQ(portfolio.portfolioChanged, accepted ? 1 : 0);
  }
}

}  // namespace
}  // namespace vesk
