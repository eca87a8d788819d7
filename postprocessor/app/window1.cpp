/*
 * Builds a numbered plot window and handles leaving it. Leaving by the menu or by the close box
 * hides all six windows together and brings the portfolio window back with a fresh item list.
 */
#include "postprocessor/app/window1.h"

#include "postprocessor/app/AppState.h"
#include "postprocessor/app/ProgramForms.h"

namespace vesk {

window1::window1(const std::string& name, int number)
    : Form(name), mnuFile(*this, "&File"), cmdPrint(mnuFile, "&Print"), cmdqp(mnuFile, "Trace Switcher"),
      cmdexit(mnuFile, "E&xit"), m_number(number) {
  SetTag(std::to_string(number));
  SetCaption("Window " + std::to_string(number));
  SetFont({"Small Fonts", 6, true});
  for (size_t k = 0; k < Picture1.size(); ++k) {
    Picture1[k] = std::make_unique<forms::PictureBox>(*this);
    Picture1[k]->SetVisible(k == 0);
  }
  QueryUnload = [this](bool& cancel) { Form_QueryUnload(cancel); };
  cmdexit.Click = [this] { cmdexit_Click(); };
}

void window1::Form_QueryUnload(bool& cancel) {
  // While the program closes, every window goes without its own exit.
  if (startup.programClosing == 1) return;
  cmdexit_Click();
  // Refusing the close keeps the form loaded, merely hidden, so that PlotWindow can still hand it
  // out later.
  cancel = true;
}

void window1::cmdexit_Click() {
  ProgramForms& f = Forms();
  for (int w = 1; w <= 6; ++w) f.PlotWindow(w).Hide();
  f.frmadd.Show();
  f.frmadd.RefreshItemList();
}

}  // namespace vesk
