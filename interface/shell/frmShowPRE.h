#pragma once
// "PRE Results": the warnings and errors that the input checker wrote for a run folder.
#include <memory>

#include "interface/shell/PreChecker.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"

namespace tez {

class frmShowPRE {
 public:
  frmShowPRE();
  // The caption names the run folder; the lists hold the files' lines in file order.
  void Fill(const PreResults& results);

  forms::Form form{"frmShowPRE"};
  std::unique_ptr<forms::Label> lblWRN, lblERR;
  std::unique_ptr<forms::ListBox> lstWRN, lstERR;
};

}  // namespace tez
