#pragma once
// The list of the frame-rate dialog that start-up fills before the dialog is shown: its custom
// skips. The dialog itself extends this form.
#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"

namespace vesk {

class frmrate : public forms::Form {
 public:
  frmrate() : Form("frmrate"), Combo1(*this) { Combo1.Move(120, 120, 1200, 315); }
  forms::ComboBox Combo1;
};

}  // namespace vesk
