/*
 * The swatch is a button whose widget paints itself from one stored QColor. SetColor keeps the
 * number for callers and gives the widget the converted colour, while the toolkit's clicked signal
 * goes through Press to Click.
 */
#include "platform/forms/ColorSwatch.h"

#include <QAbstractButton>
#include <QPainter>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

class SwatchButton : public QAbstractButton {
 public:
  explicit SwatchButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::StrongFocus); }
  QColor color;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (hasFocus()) {
      painter.setPen(Qt::black);
      painter.setBrush(color);
      // The one-pixel outline of drawRect reaches one pixel past the rectangle's right and bottom,
      // so a 40 by 20 button draws 39 by 19 to keep its frame inside.
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
      painter.fillRect(rect(), color);
    }
  }
};

std::unique_ptr<WidgetHandle> MakeSwatch(Container& parent) {
  return HandleOf(new SwatchButton(parent.ClientHandle().widget));
}

}  // namespace

ColorSwatch::ColorSwatch(Container& parent) : Control(parent, MakeSwatch(parent)) {
  auto* button = static_cast<SwatchButton*>(Handle().widget.data());
  button->color = ToQColor(m_color);
  QObject::connect(button, &QAbstractButton::clicked, [this] { Press(); });
}

void ColorSwatch::SetColor(uint32_t color) {
  m_color = color;
  auto* button = static_cast<SwatchButton*>(Handle().widget.data());
  button->color = ToQColor(color);
  // The widget cannot tell that its plain colour field changed; without this the old colour stays
  // until something else causes a repaint.
  button->update();
}

void ColorSwatch::Press() {
  if (Enabled() && Click) Click();
}

}  // namespace forms
