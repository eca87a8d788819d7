#pragma once
// "Plot Titles": the plot, X-axis and Y-axis titles of a plot window or of its hydrograph panel,
// each typed or left to the program ("Use Default").
#include <string>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace vesk::dialogs {

class frmtitles : public forms::Form {
 public:
  frmtitles();

  void chkplttitle_Click();
  void chkxtitle_Click();
  void chkytitle_Click();
  void cmdexittitle_Click();

  forms::Label Label1;
  forms::CheckBox chkplttitle;
  forms::CheckBox chkall;
  forms::TextBox txtplottitle;
  forms::Label Label2;
  forms::CheckBox chkxtitle;
  forms::TextBox txtxtitle;
  forms::Label Label3;
  forms::CheckBox chkytitle;
  forms::TextBox txtytitle;
  forms::CommandButton cmdexittitle;
};

// One title's choice as the dialog closed: built by the program, or the text as typed.
struct TitleChoice {
  bool useDefault = true;
  std::string text;
};

// The choice of one row: a checked (or greyed) box or an empty text both mean the built title.
TitleChoice ReadTitleRow(const forms::CheckBox& useDefault, const forms::TextBox& text);

}  // namespace vesk::dialogs
