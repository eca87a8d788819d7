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
  SurfaceWidget(const SurfaceView& view, const graphics::Surface& surface, QWidget* parent)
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
  void mousePressEvent(QMouseEvent* event) override {
    if (!m_view.Click) event->ignore();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!m_view.Click) {
      event->ignore();
      return;
    }
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_view.Click();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!m_view.MouseMove) {
      event->ignore();
      return;
    }
    m_view.MouseMove(static_cast<int>(event->buttons().toInt()) & 7, ShiftState(event->modifiers()),
                     event->position().x(), event->position().y());
  }

 private:
  const SurfaceView& m_view;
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
