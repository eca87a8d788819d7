#pragma once
// "Save Portfolio As....": saves the portfolio under a new file name with new run locations.
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/TextBox.h"

namespace vesk {

class frmsaveas : public forms::Form {
 public:
  frmsaveas();
  void lstmodels_Click();
  void txtpath_Change();
  void txtname_Change();
  void lblfilename_Click();
  void OK_Click();
  void Cancel_Click();

  forms::Label Label1;
  forms::ListBox lstmodels;
  forms::Label Label2, Label3, Label4;
  forms::TextBox txtpath, txtname, lblfilename;
  forms::CommandButton OK, Cancel;

 private:
  void StoreRunLocation();
};

}  // namespace vesk
