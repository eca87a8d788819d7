#pragma once
// "Withdrawal Zone Parameters": the parameter file of a plot window's withdrawal zones and one
// option per pump or outlet of its run. What is chosen reaches the window's settings at once;
// there is no Cancel.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"

namespace vesk::dialogs {

class frmwithdraw : public forms::Form {
 public:
  frmwithdraw();

  // Shown modally for window w: the options its first item's run offers, the chosen one
  // selected, and the window's parameter file.
  void Open(int w);

  void CMDCHANGE_Click();
  void optpump_Click(int index);
  void cmdok_Click() { Hide(); }

  // The file chooser in list mode (caption, extension, folder, files label); the program supplies
  // it. Its answer is left in fileDialogResult, empty when cancelled.
  std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)> chooseFile;

  std::array<std::unique_ptr<forms::OptionButton>, 10> optpump;
  forms::Label Label1;
  forms::Label LBLFNAME;
  forms::CommandButton CMDCHANGE;
  forms::CommandButton cmdok;

 private:
  int m_window = 0;
};

}  // namespace vesk::dialogs
