/*
 * Draws a list of placed texts and reports pointer moves, converting between the box's units and
 * pixels in both directions. The box keeps the texts. The widget reads them back at each paint, so
 * a change only alters the list and requests an update.
 */
#include "platform/forms/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/forms/FormsImpl.h"
#include "platform/forms/Screen.h"

namespace forms {

namespace {

class PictureWidget : public QWidget {
 public:
  PictureWidget(const PictureBox& box, QWidget* parent) : QWidget(parent), m_box(box) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_box.BackColor()));
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    // At 15 twips per unit and 96 dpi this is 15 / 15 = 1 pixel per unit; at 120 dpi it is 15 / 12
    // = 1.25.
    const double tx = m_box.TwipsPerUnit() / Screen::TwipsPerPixelX();
    const double ty = m_box.TwipsPerUnit() / Screen::TwipsPerPixelY();
    // drawText places the baseline, so the ascent is added to make y the top of the text.
    for (const PrintedText& t : m_box.Texts())
      painter.drawText(QPointF(t.x * tx, t.y * ty + metrics.ascent()), ToQt(t.text));
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!m_box.MouseMove) {
      event->ignore();
      return;
    }
    const double ux = Screen::TwipsPerPixelX() / m_box.TwipsPerUnit();
    const double uy = Screen::TwipsPerPixelY() / m_box.TwipsPerUnit();
    m_box.MouseMove(static_cast<int>(event->buttons().toInt()) & 7, ShiftState(event->modifiers()),
                    event->position().x() * ux, event->position().y() * uy);
  }

 private:
  const PictureBox& m_box;
};

}  // namespace

PictureBox::PictureBox(Container& parent, double twipsPerUnit)
    : Control(parent, std::make_unique<WidgetHandle>()), m_twipsPerUnit(twipsPerUnit) {
  // The widget needs a reference to this box, so the base starts with an empty handle.
  Handle().widget = new PictureWidget(*this, parent.ClientHandle().widget);
  // The widget came after the base was built: it leads back to its control as every other does.
  Handle().widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(static_cast<Control*>(this))));
  Handle().widget->setFont(ToQFont(Font()));
  // Without tracking, Qt sends moves only while a button is held.
  Handle().widget->setMouseTracking(true);
  Handle().widget->show();
}

void PictureBox::Cls() {
  m_texts.clear();
  if (Handle().widget) Handle().widget->update();
}

void PictureBox::PrintAt(double x, double y, const std::string& text) {
  m_texts.push_back({x, y, text});
  if (Handle().widget) Handle().widget->update();
}

}  // namespace forms
