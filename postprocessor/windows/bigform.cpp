#include "postprocessor/windows/bigform.h"

#include <algorithm>

namespace vesk {

namespace {
// The system window colour, the background of the form and its boxes.
constexpr graphics::Color kWindowColor = graphics::kWhite;
}  // namespace

bigform::bigform() : Form("bigform"), m_canvas(graphics::Surface::ForScreen(1, 1)), m_view(*this, *m_canvas) {
  SetBorderless(true);
  m_canvas->SetBackColor(kWindowColor);
  m_view.Click = [this] { Form_Click(); };
  for (size_t k = 0; k < window1.size(); ++k) {
    m_boxPictures[k] = graphics::Surface::ForScreen(1, 1);
    m_boxPictures[k]->SetBackColor(kWindowColor);
    window1[k] = std::make_unique<forms::SurfaceView>(*this, *m_boxPictures[k]);
    window1[k]->SetVisible(false);
    window1[k]->Click = [this, k] { window1_Click(static_cast<int>(k)); };
  }
}

void bigform::Form_Load() {
  if (m_loaded) return;
  m_loaded = true;
  Hide();
}

void bigform::Form_Click() { Hide(); }

void bigform::window1_Click(int) { Hide(); }

void bigform::Cls() {
  Form_Load();
  m_canvas->Resize(std::max(1, ToPixelsX(ScaleWidth())), std::max(1, ToPixelsY(ScaleHeight())));
  m_canvas->Cls();
  m_view.Move(0, 0, ScaleWidth(), ScaleHeight());
}

void bigform::PlaceBox(int index, double left, double top, double width, double height) {
  const size_t k = static_cast<size_t>(index);
  window1[k]->Move(left, top, width, height);
  m_boxPictures[k]->Resize(std::max(1, ToPixelsX(width)), std::max(1, ToPixelsY(height)));
  m_boxPictures[k]->Cls();
  window1[k]->SetVisible(true);
}

void bigform::Refresh() {
  m_view.Refresh();
  for (const std::unique_ptr<forms::SurfaceView>& box : window1)
    if (box->Visible()) box->Refresh();
}

}  // namespace vesk
