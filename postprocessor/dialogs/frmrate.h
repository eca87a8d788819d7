#pragma once
// "Set Animation Frame Rate": how fast the Animation windows step (the animation timer's interval,
// set the moment an option is clicked) and how many output records a step advances (read by the
// opener when the dialog closes).
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"

namespace vesk::dialogs {

class frmrate : public forms::Form {
 public:
  frmrate();

  void optfast_Click();
  void optmid_Click();
  void optslow_Click();
  void Option7_Click();
  void Combo1_Click();
  void cmdexit_Click();

  // The rate group on the form.
  forms::OptionButton optfast, optmid, optslow, Option7;
  // The skip group in its own box, so that each group has its own selection.
  forms::Panel Picture1;
  forms::OptionButton Option1, Option2, Option3, Option4, Option5, Option6;
  forms::ComboBox Combo1;
  forms::CommandButton cmdexit;
};

// Opens the dialog from the animation timer's interval, frameSkip and frameSkipCustom, and sets
// frameSkip from the skip chosen; nothing while an animation runs.
void EditFrameRate(frmrate& dialog);

}  // namespace vesk::dialogs
