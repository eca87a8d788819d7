/*
 * Builds the scale dialog and switches its three number boxes between the opening scale and blank.
 * Open keeps a copy of the request, so FillBoxes can bring those texts back later without the
 * opener. OK only hides the form and leaves the values in the controls. While
 * programFlags.ignoreEvents is 1, code can set the check box without the click handler refilling
 * the boxes.
 */
#include "postprocessor/dialogs/frmscale.h"

#include "postprocessor/state/program_flags.h"

namespace vesk::dialogs {

frmscale::frmscale()
    : Form("frmscale"), lblscale(*this, "Label1"), chkscale(*this, "Use Default"), lblmin(*this, "Minimum"),
      txtmin(*this, "Text1"), lblmax(*this, "Maximum"), txtmax(*this, "Text1"), Label3(*this, "Step"),
      txtstep(*this, "Text1"), chkdate(*this, "Use Dates on Axis"), chkall(*this, "Change"),
      Label1(*this, "all windows"), cmdscaledone(*this, "OK") {
  SetCaption("Modify Scale");
  SetFixedDialog(true);
  SetFont({"MS Sans Serif", 8.25, true});
  // Tall enough that the inner area, below the caption, holds the OK button.
  Move(1095, 1485, 3840, 4680);
  lblscale.Move(480, 480, 1215, 255);
  chkscale.Move(2040, 360, 1575, 495);
  lblmin.Move(480, 1080, 1215, 255);
  txtmin.Move(2040, 960, 1215, 495);
  lblmax.Move(480, 1680, 1215, 255);
  txtmax.Move(2040, 1560, 1215, 495);
  Label3.Move(480, 2280, 1215, 255);
  txtstep.Move(2040, 2160, 1215, 495);
  chkdate.Move(480, 2880, 2655, 255);
  chkall.Move(480, 3480, 1215, 255);
  Label1.Move(720, 3720, 1215, 255);
  cmdscaledone.Move(2040, 3600, 1215, 495);
  cmdscaledone.SetFont({"MS Sans Serif", 8.25, false});
  // No close box: OK is the only way out while the dialog is up.
  QueryUnload = [this](bool& cancel) { cancel = Visible(); };
  chkscale.Click = [this] { chkscale_Click(); };
  cmdscaledone.Click = [this] { cmdscaledone_Click(); };
  // OK is the default button: Enter in a box presses it.
  for (forms::TextBox* box : {&txtmin, &txtmax, &txtstep}) {
    box->KeyPress = [this](int& keyAscii) {
      if (keyAscii != 13) return;
      // Zeroing the code swallows the Enter key, so the text box does not act on it as well.
      keyAscii = 0;
      cmdscaledone.Press();
    };
  }
}

void frmscale::Open(const ScaleDialogRequest& request) {
  // Stored before the check box is cleared, because a click handler run by that change fills the
  // boxes from m_request.
  m_request = request;
  chkscale.SetValue(0);
  FillBoxes(false);
}

// Either way the boxes are overwritten, so numbers typed before ticking "Use Default" are not
// brought back by clearing it; the opening texts are.
void frmscale::FillBoxes(bool useDefault) {
  txtmin.SetText(useDefault ? "" : m_request.scaleDialogMin);
  txtmax.SetText(useDefault ? "" : m_request.scaleDialogMax);
  txtstep.SetText(useDefault ? "" : m_request.scaleDialogStep);
  for (forms::TextBox* box : {&txtmin, &txtmax, &txtstep}) box->SetEnabled(!useDefault);
}

void frmscale::chkscale_Click() {
  if (programFlags.ignoreEvents == 1) return;
  FillBoxes(chkscale.Value() == 1);
}

void frmscale::cmdscaledone_Click() { Hide(); }

}  // namespace vesk::dialogs
