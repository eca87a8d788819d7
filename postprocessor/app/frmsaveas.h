#pragma once
// "Save Portfolio As....": saves the portfolio under a new file name with new run locations.
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Panel.h"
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
  void cmdcancel_Click();

  forms::Label Label5;
  forms::Panel Frame2;  // "Portfolio File (Click Box to Change):"
  forms::TextBox lblfilename;
  forms::Panel Frame1;  // "Model runs"
  forms::Label Label3;  // Label3(1), above txtpath
  forms::TextBox txtpath;
  forms::Label Label4;  // Label4(1), above txtname
  forms::TextBox txtname;
  forms::ListBox lstmodels;
  forms::CommandButton cmdcancel, OK;

 private:
  void StoreRunLocation();

  forms::Label m_frame2Caption, m_frame1Caption;
};

}  // namespace vesk
