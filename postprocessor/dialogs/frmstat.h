#pragma once
// "Overall Statistics": the statistics table of the plot windows as text, in a fixed-width font
// so that its columns line up.
#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextArea.h"

namespace vesk::dialogs {

class frmstat : public forms::Form {
 public:
  frmstat();
  // The table (lines joined by CR LF) shown modally until OK.
  void ShowText(const std::string& text);
  void Command1_Click() { Hide(); }

  forms::TextArea txtstat;
  forms::Label Label1;
  forms::CommandButton Command1;
};

}  // namespace vesk::dialogs
