#pragma once
// "Edit Velocity Scale": the two speeds that scale an Animation window's velocity arrows.
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace vesk::dialogs {

class frmvscale : public forms::Form {
 public:
  frmvscale();

  void ShowModal() { Form::ShowModal(); }
  void Hide() { Form::Hide(); }

  forms::Label Label1, Label2, Label3, Label4;
  forms::TextBox txtxscale, txtyscale;
  forms::CommandButton cmdexit;
};

}  // namespace vesk::dialogs
