#include "platform/forms/Line.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/forms/FormsImpl.h"
#include "platform/forms/Screen.h"

namespace forms {

namespace {

// Paints the line across its box; the box is the line's bounding rectangle.
class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  bool falling = true;  // from top-left to bottom-right, else bottom-left to top-right

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().windowText().color());
    const int r = std::max(0, width() - 1), b = std::max(0, height() - 1);
    if (falling) painter.drawLine(0, 0, r, b);
    else painter.drawLine(0, b, r, 0);
  }
};

std::unique_ptr<WidgetHandle> MakeLine(Container& parent) {
  return HandleOf(new LineWidget(parent.ClientHandle().widget));
}

}  // namespace

Line::Line(Container& parent, double x1, double y1, double x2, double y2) : Control(parent, MakeLine(parent)) {
  SetPoints(x1, y1, x2, y2);
}

void Line::SetPoints(double x1, double y1, double x2, double y2) {
  m_x1 = x1;
  m_y1 = y1;
  m_x2 = x2;
  m_y2 = y2;
  static_cast<LineWidget*>(Handle().widget.data())->falling = (x2 - x1) * (y2 - y1) >= 0;
  // One pixel at least, so a horizontal or vertical line has a box to paint in.
  const double w = std::max(std::abs(x2 - x1), Screen::TwipsPerPixelX() / Parent().TwipsPerUnit());
  const double h = std::max(std::abs(y2 - y1), Screen::TwipsPerPixelY() / Parent().TwipsPerUnit());
  Move(std::min(x1, x2), std::min(y1, y2), w, h);
}

}  // namespace forms
