#pragma once
// The lists of the plot windows' dialogs that start-up fills before any dialog is shown: the legend
// options' symbol sizes and the frame-rate dialog's custom skips. The dialogs themselves extend
// these forms.
#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"

namespace vesk {

class frmchange : public forms::Form {
 public:
  frmchange() : Form("frmchange"), lstsize(*this) { lstsize.Move(120, 120, 1200, 1500); }
  forms::ListBox lstsize;
};

class frmrate : public forms::Form {
 public:
  frmrate() : Form("frmrate"), Combo1(*this) { Combo1.Move(120, 120, 1200, 315); }
  forms::ComboBox Combo1;
};

}  // namespace vesk
