#pragma once
// "Modify Scale": the minimum, maximum and step of one scale of a plot window, or its automatic
// scale, optionally with date labels and for every window of the same plot type. It checks
// nothing; its opener fills it, shows it and reads it back.
#include <string>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace vesk::dialogs {

// The scale the dialog opened with, as the text its boxes show.
struct ScaleDialogRequest {
  std::string scaleDialogMin, scaleDialogMax, scaleDialogStep;
};

class frmscale : public forms::Form {
 public:
  frmscale();

  // "Use Default" cleared and the boxes enabled and filled from request, which they show again
  // whenever the user clears "Use Default".
  void Open(const ScaleDialogRequest& request);

  void chkscale_Click();
  void cmdscaledone_Click();

  forms::Label lblscale;
  forms::CheckBox chkscale;
  forms::Label lblmin;
  forms::TextBox txtmin;
  forms::Label lblmax;
  forms::TextBox txtmax;
  forms::Label Label3;
  forms::TextBox txtstep;
  forms::CheckBox chkdate;
  forms::CheckBox chkall;
  forms::Label Label1;
  forms::CommandButton cmdscaledone;

 private:
  void FillBoxes(bool useDefault);

  ScaleDialogRequest m_request;
};

}  // namespace vesk::dialogs
