#pragma once
// "Compatibility Check": the errors and warnings of the last run compatibility check.
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "postprocessor/dialogs/CompatibilityCheck.h"

namespace vesk::dialogs {

class frmcheck : public forms::Form {
 public:
  frmcheck();
  void SetErrors(const std::vector<std::string>& lines);
  void SetWarnings(const std::vector<std::string>& lines);
  void ShowModal() { Form::ShowModal(); }
  void Command1_Click() { Hide(); }

  forms::Label Label1;  // "Errors"
  forms::ListBox List1;
  forms::Label Label2;  // "Warnings"
  forms::ListBox List2;
  forms::CommandButton Command1;
};

}  // namespace vesk::dialogs
