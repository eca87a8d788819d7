#pragma once
// "Legend Options": the controls that both variants of the dialog have (the location along the
// branch, the legend's description, the time or the depth or elevation) and their handlers, which
// act on the item currentItemIndex. frmchange adds the field data and the colour swatches.
#include <cstdint>
#include <string>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace vesk::dialogs {

class frmtime;

// The legend row the dialog is opened on.
struct LegendEditRequest {
  int16_t legendEditPlotType = 0;  // plot type of the window whose row was clicked: 2, 3, 4 or 8
  int32_t legendEditItem = 0;      // the item whose time the time box shows (Profile, Time Series)
  // frmchange: the item's own colour, -1 while it uses the default colour.
  int16_t legendColorChoice = -1;
};

class LegendOptionsForm : public forms::Form {
 public:
  // timeDialog is the "Select Time" form that a click on the time box opens.
  LegendOptionsForm(const std::string& name, int32_t height, frmtime& timeDialog);

  // Shown modal on the row of request; the opener has filled the controls.
  void ShowModal(const LegendEditRequest& request);

  void lstrmichange_Click();
  void chklocation_Click();
  void chktime_Click();
  void txtdepth_Change();
  void txtelevation_Change();
  void txttime_Click();
  void cmdexitchange_Click();

  forms::Label lbltitle;
  forms::TextBox txttime;
  forms::CheckBox chktime;
  forms::Label lbldepth;
  forms::TextBox txtdepth;
  forms::Label lblelevation;
  forms::TextBox txtelevation;
  forms::Label Label2;
  forms::ComboBox lstrmichange;
  forms::Label Label3;
  forms::TextBox txtlocation;
  forms::CheckBox chklocation;
  forms::CommandButton cmdexitchange;

 protected:
  // The row being edited; frmchange keeps the swatch in effect in it while the dialog is up.
  LegendEditRequest m_edit;

 private:
  frmtime& m_timeDialog;
};

}  // namespace vesk::dialogs
