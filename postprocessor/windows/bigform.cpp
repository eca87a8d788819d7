#include "postprocessor/windows/bigform.h"

#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/forms/DisplaySync.h"
#include "platform/graphics/Clipboard.h"

namespace vesk {

namespace {
// The system window colour, the background of the form and its boxes.
constexpr graphics::Color kWindowColor = graphics::kWhite;

// A recording composes the form every frame at the same sizes: a new picture only when the size
// changes, the one in use cleared otherwise.
void ClearToSize(graphics::Surface& picture, int widthPixels, int heightPixels) {
  widthPixels = std::max(1, widthPixels);
  heightPixels = std::max(1, heightPixels);
  if (picture.PixelWidth() != widthPixels || picture.PixelHeight() != heightPixels)
    picture.Resize(widthPixels, heightPixels);
  picture.Cls();
}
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

void bigform::Form_Activate() {
  if (!bigformSnapshotPending) return;
  // The composite mapped, exposed and painted on the screen before the screen is read: the
  // display first maps the form, then asks for its paint.
  for (int round = 0; round < 2; ++round) {
    forms::SyncWithDisplay();
    forms::Application::DoEvents();
    Refresh();
  }
  forms::SyncWithDisplay();
  graphics::PutScreenOnClipboard();
  forms::Application::DoEvents();
  Hide();
  bigformSnapshotPending = false;
}

void bigform::Form_Click() { Hide(); }

void bigform::window1_Click(int) { Hide(); }

void bigform::Cls() {
  Form_Load();
  ClearToSize(*m_canvas, ToPixelsX(ScaleWidth()), ToPixelsY(ScaleHeight()));
  m_view.Move(0, 0, ScaleWidth(), ScaleHeight());
}

void bigform::PlaceBox(int index, double left, double top, double width, double height) {
  const size_t k = static_cast<size_t>(index);
  window1[k]->Move(left, top, width, height);
  ClearToSize(*m_boxPictures[k], ToPixelsX(width), ToPixelsY(height));
  window1[k]->SetVisible(true);
}

void bigform::Refresh() { m_view.RefreshWith(window1); }

}  // namespace vesk
