#include "postprocessor/windows/window1.h"

#include "platform/base/Numbers.h"
#include "postprocessor/state.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/state/program_flags.h"

namespace vesk {

window1::window1(const std::string& name, int number)
    : Form(name), m_canvas(graphics::Surface::ForScreen(1, 1)), m_picture(*this, *m_canvas), mapholder(*this),
      mnuFile(*this, "&File"), cmdPrint(mnuFile, "&Print"), cmdqp(mnuFile, "Trace Switcher"),
      cmdexit(mnuFile, "E&xit"), m_number(number) {
  SetTag(std::to_string(number));
  SetCaption("Window " + std::to_string(number));
  SetFont({"Small Fonts", 6, true});
  for (size_t k = 0; k < Picture1.size(); ++k) {
    Picture1[k] = std::make_unique<forms::PictureBox>(*this);
    Picture1[k]->SetVisible(k == 0);
  }
  mapholder.SetVisible(false);
  m_menus = {{"mnuFile", &mnuFile}, {"cmdPrint", &cmdPrint}, {"cmdqp", &cmdqp}, {"cmdexit", &cmdexit}};
  QueryUnload = [this](bool& cancel) { Form_QueryUnload(cancel); };
  cmdexit.Click = [this] { cmdexit_Click(); };
}

window1::~window1() {
  // The driver must not keep drawing on a window that is gone.
  if (plotDevices.currentPlotForm == this) plotDevices.currentPlotForm = nullptr;
}

void window1::Form_QueryUnload(bool& cancel) {
  // While the program closes, every window goes without its own exit.
  if (startup.programClosing == 1) return;
  cmdexit_Click();
  cancel = true;
}

void window1::cmdexit_Click() {
  ProgramForms& f = Forms();
  for (int w = 1; w <= 6; ++w) f.PlotWindow(w).Hide();
  f.frmadd.Show();
  f.frmadd.RefreshItemList();
}

void window1::DrawOnScreen() {
  programFlags.currentWindow = static_cast<int16_t>(m_number);
  plotDevices.currentPlotForm = this;
  int device = 0;
  DrawPlotWindow(device, Forms().frmcheck);
  m_picture.Refresh();
}

graphics::Surface& window1::Canvas() {
  // A placement since the last draw gives a picture of the new inner size; the driver clears it
  // before it draws anyway.
  const int width = ToPixelsX(ScaleWidth()), height = ToPixelsY(ScaleHeight());
  if (width != m_canvas->PixelWidth() || height != m_canvas->PixelHeight()) {
    m_canvas->Resize(width, height);
    m_picture.Move(0, 0, ScaleWidth(), ScaleHeight());
  }
  return *m_canvas;
}

// Stored placements are whole twips; a value beyond the 32-bit range is held at its limit.
void window1::SetTop(double twips) { Form::SetTop(base::ClampInt32(twips)); }
void window1::SetLeft(double twips) { Form::SetLeft(base::ClampInt32(twips)); }
void window1::SetWidth(double twips) { Form::SetWidth(base::ClampInt32(twips)); }
void window1::SetHeight(double twips) { Form::SetHeight(base::ClampInt32(twips)); }

void window1::HideSubPlotBoxes() {
  for (const std::unique_ptr<forms::PictureBox>& box : Picture1) box->SetVisible(false);
}

void window1::HideMapHolder() { mapholder.SetVisible(false); }

void window1::SetMenuVisible(const std::string& name, bool visible) {
  // A command the window does not have (yet) is left alone.
  const auto menu = m_menus.find(name);
  if (menu != m_menus.end()) menu->second->SetVisible(visible);
}

void window1::Refresh() { m_picture.Refresh(); }

void window1::Show() { Form::Show(); }
void window1::Hide() { Form::Hide(); }

}  // namespace vesk
