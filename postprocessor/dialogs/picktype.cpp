/*
 * Offers two kinds of plot item and a cancel button in a borderless form. Each button leaves its
 * answer in plotClick.pickTypeChoice before hiding the form, so the answer is in place by the time
 * the form is gone.
 */
#include "postprocessor/dialogs/picktype.h"

#include "postprocessor/state/plot_windows.h"

namespace vesk::dialogs {

picktype::picktype()
    : Form("picktype"), Label1(*this, "Add Plot Item"), Command1(*this, "Add Profile"),
      Command2(*this, "Add Time Series"), Command3(*this, "Cancel") {
  // No title bar shows it; the window lists and task switchers do.
  SetCaption("Add Plot Item");
  SetBorderless(true);
  Move(0, 0, 2835, 4035);
  Label1.Move(480, 240, 2055, 375);
  Command1.Move(360, 960, 1215, 495);
  Command2.Move(360, 1920, 1215, 495);
  Command3.Move(360, 3000, 1215, 495);
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
}

void picktype::Command1_Click() {
  plotClick.pickTypeChoice = 1;
  Hide();
}

void picktype::Command2_Click() {
  plotClick.pickTypeChoice = 2;
  Hide();
}

void picktype::Command3_Click() {
  // Cancel writes 0 explicitly, so a 1 or 2 from an earlier showing does not remain as the answer.
  plotClick.pickTypeChoice = 0;
  Hide();
}

}  // namespace vesk::dialogs
