#include "postprocessor/app/frmabt.h"

#include "postprocessor/state.h"

namespace vesk {

frmabt::frmabt() : Form("frmabt"), Picture1(*this, 1), lblTitle(*this, "vesk32"), OK(*this, "OK"), Timer1(18, false) {
  SetCaption("About");
  SetFixedDialog(true);
  Move(Left(), Top(), 5400, 4200);
  Picture1.Move(120, 120, 5040, 2880);
  Picture1.SetBackColor(0);
  lblTitle.Move(120, 3120, 3600, 255);
  OK.Move(3840, 3120, 1335, 375);
  OK.Click = [this] { OK_Click(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmabt::Timer1_Timer() {
  // Each tick moves the bursts on: an idle one starts, a running one ends, and once all three
  // are done they start again.
  auto& state = startup.aboutBurstState;
  bool allDone = true;
  for (int k = 1; k <= 3; ++k) {
    if (state[k] == 0) {
      state[k] = 1;
      allDone = false;
      break;
    }
    if (state[k] == 1) {
      state[k] = 2;
      allDone = false;
      break;
    }
  }
  if (allDone) state.Fill(0);
}

void frmabt::OK_Click() {
  Timer1.SetEnabled(false);
  Hide();
}

}  // namespace vesk
