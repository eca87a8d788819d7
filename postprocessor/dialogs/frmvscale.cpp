/*
 * Lays out two speed boxes, the horizontal one labelled in m/s and the vertical one in mm/s, so
 * the two numbers are a factor of 1000 apart in unit. OK hides the form and leaves the typed texts
 * in the boxes.
 */
#include "postprocessor/dialogs/frmvscale.h"

namespace vesk::dialogs {

frmvscale::frmvscale()
    : Form("frmvscale"), Label1(*this, "Horizontal Velocity Scale Maximum"), Label2(*this, "m/s"),
      Label3(*this, "Vertical Velocity Scale Maximum"), Label4(*this, "mm/s"), txtxscale(*this), txtyscale(*this),
      cmdexit(*this, "OK") {
  SetCaption("Edit Velocity Scale");
  SetFixedDialog(true);
  Move(0, 0, 7365, 3345);
  Label1.Move(240, 480, 3600, 255);
  txtxscale.Move(3960, 420, 1500, 315);
  Label2.Move(5580, 480, 900, 255);
  Label3.Move(240, 1200, 3600, 255);
  txtyscale.Move(3960, 1140, 1500, 315);
  Label4.Move(5580, 1200, 900, 255);
  cmdexit.Move(5880, 2280, 1095, 495);
  cmdexit.Click = [this] { Hide(); };
}

}  // namespace vesk::dialogs
