/*
 * Lays out a text area with a note and an OK button below it. ShowText replaces the whole text
 * before showing the form, so nothing from an earlier showing remains.
 */
#include "postprocessor/dialogs/frmstat.h"

namespace vesk::dialogs {

frmstat::frmstat()
    : Form("frmstat"), txtstat(*this), Label1(*this, "(*) Window from which this form was called"),
      Command1(*this, "OK") {
  SetCaption("Overall Statistics");
  SetFixedDialog(true);
  Move(0, 0, 7530, 4695);
  txtstat.Move(120, 120, 7170, 3375);
  txtstat.SetFont({"Courier New", 8.25f, false});
  Label1.Move(120, 3600, 4800, 255);
  Command1.Move(5955, 3720, 1335, 375);
  Command1.Click = [this] { Command1_Click(); };
}

void frmstat::ShowText(const std::string& text) {
  txtstat.SetText(text);
  ShowModal();
}

}  // namespace vesk::dialogs
