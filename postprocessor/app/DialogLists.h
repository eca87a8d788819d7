#pragma once
// The lists of the plot windows' dialogs that start-up fills before any dialog is shown: the legend
// options' symbol sizes. The dialog itself extends this form.
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"

namespace vesk {

class frmchange : public forms::Form {
 public:
  frmchange() : Form("frmchange"), lstsize(*this) { lstsize.Move(120, 120, 1200, 1500); }
  forms::ListBox lstsize;
};

}  // namespace vesk
