#pragma once
// "Add Plot Item": the chooser between a Profile and a Time Series item for a clicked cell of an
// Animation window. No caption and no default or cancel button: only its three buttons close it.
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace vesk::dialogs {

class picktype : public forms::Form {
 public:
  picktype();

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  forms::Label Label1;
  forms::CommandButton Command1, Command2, Command3;
};

}  // namespace vesk::dialogs
