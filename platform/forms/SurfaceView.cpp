#include "platform/forms/SurfaceView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/forms/FormsImpl.h"
#include "platform/graphics/SurfaceImage.h"

namespace forms {

namespace {

class SurfaceWidget : public QWidget {
 public:
  SurfaceWidget(SurfaceView& view, const graphics::Surface& surface, QWidget* parent)
      : QWidget(parent), m_view(view), m_surface(surface) {
    // The view paints every pixel of itself, so the form's background beneath it is never
    // painted first: an animation repaints six full windows every step.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QImage& picture = graphics::ImageOf(m_surface);
    painter.drawImage(0, 0, picture);
    // Beyond a picture smaller than the view, the background the form would have shown.
    for (const QRect& rest : QRegion(rect()).subtracted(QRegion(picture.rect())))
      painter.fillRect(rest, palette().brush(backgroundRole()));
  }
  // Unset, presses pass through to the form beneath like the moves.
  void mousePressEvent(QMouseEvent* event) override { Pass(event, SurfaceView::MouseAction::Down); }
  void mouseReleaseEvent(QMouseEvent* event) override { Pass(event, SurfaceView::MouseAction::Up); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { Pass(event, SurfaceView::MouseAction::DoubleClick); }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!m_view.MouseMove) {
      event->ignore();
      return;
    }
    m_view.MouseMove(static_cast<int>(event->buttons().toInt()) & 7, ShiftState(event->modifiers()),
                     event->position().x(), event->position().y());
  }

 private:
  void Pass(QMouseEvent* event, SurfaceView::MouseAction action) {
    if (!m_view.TakesPresses()) {
      event->ignore();
      return;
    }
    m_view.UserMouse(action, static_cast<int>(event->button()) & 7, ShiftState(event->modifiers()),
                     event->position().x(), event->position().y(), rect().contains(event->position().toPoint()));
  }

  SurfaceView& m_view;
  const graphics::Surface& m_surface;
};

}  // namespace

SurfaceView::SurfaceView(Container& parent, const graphics::Surface& surface)
    : Control(parent, std::make_unique<WidgetHandle>()) {
  Handle().widget = new SurfaceWidget(*this, surface, parent.ClientHandle().widget);
  // The picture covers its form: pointer moves pass through it to the form's mouse events.
  Handle().widget->setMouseTracking(true);
  Handle().widget->show();
}

void SurfaceView::UserMouse(MouseAction action, int button, int shift, double px, double py, bool inside) {
  switch (action) {
    case MouseAction::Down:
      m_clicks.Press();
      if (MouseDown) MouseDown(button, shift, px, py);
      break;
    case MouseAction::Up:
      if (MouseUp) MouseUp(button, shift, px, py);
      if (m_clicks.Release() && button == 1 && inside && Click) Click();
      break;
    case MouseAction::DoubleClick:
      m_clicks.DoubleClick();
      if (DblClick) DblClick();
      break;
  }
}

void SurfaceView::Refresh() {
  if (Handle().widget) Handle().widget->repaint();
}

void SurfaceView::RefreshWith(std::span<const std::unique_ptr<SurfaceView>> others) {
  // Marked first, the others are painted by the repaint of this one, with all of its form that
  // waits to be painted.
  for (const std::unique_ptr<SurfaceView>& view : others)
    if (view && view->Visible() && view->Handle().widget) view->Handle().widget->update();
  Refresh();
}

}  // namespace forms
