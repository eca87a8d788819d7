/*
 * Holds the properties of controls in plain members and passes them on to the toolkit widget when
 * there is one. Places and sizes stay in the container's units and become pixels only in
 * ApplyGeometry, through the parent's scale. A change of size or font ends in SizeOrFontChanged,
 * where derived controls fit their text. The parent is kept as a plain pointer, so a container
 * must outlive the use of its controls' geometry.
 */
#include "platform/forms/Control.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/forms/FormsImpl.h"
#include "platform/forms/Screen.h"

namespace forms {

Control::Control(Container& parent, std::unique_ptr<WidgetHandle> handle)
    : m_parent(&parent), m_handle(std::move(handle)), m_font(parent.ContainerFont()) {
  if (m_handle->widget) {
    // ControlOf reads this property to get from a widget back to its control. The pointer is
    // stored as a Control*, the type it is cast back to there; storing a derived pointer could
    // give a wrong address.
    m_handle->widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    m_handle->widget->setFont(ToQFont(m_font));
    // A child widget added to a parent already on screen stays hidden until it is shown.
    m_handle->widget->show();
  }
}

Control::~Control() {
  if (m_handle && m_handle->widget) delete m_handle->widget.data();
}

void Control::ApplyGeometry() {
  QWidget* w = m_handle->widget;
  if (!w) return;
  // Place and size are rounded to pixels separately, and a negative size becomes 0.
  w->setGeometry(m_parent->ToPixelsX(m_left), m_parent->ToPixelsY(m_top),
                 std::max(0, m_parent->ToPixelsX(m_width)), std::max(0, m_parent->ToPixelsY(m_height)));
  SizeOrFontChanged();
}

void Control::SetLeft(double value) { m_left = value; ApplyGeometry(); }
void Control::SetTop(double value) { m_top = value; ApplyGeometry(); }
void Control::SetWidth(double value) { m_width = value; ApplyGeometry(); }
void Control::SetHeight(double value) { m_height = value; ApplyGeometry(); }

// Stores all four values before applying them, so the widget goes to its new place in one step and
// SizeOrFontChanged runs once, not four times as with the single setters.
void Control::Move(double left, double top, double width, double height) {
  m_left = left;
  m_top = top;
  m_width = width;
  m_height = height;
  ApplyGeometry();
}

void Control::SetVisible(bool visible) {
  m_visible = visible;
  if (m_handle->widget) m_handle->widget->setVisible(visible);
}

void Control::SetEnabled(bool enabled) {
  m_enabled = enabled;
  if (m_handle->widget) m_handle->widget->setEnabled(enabled);
}

void Control::SetToolTipText(const std::string& text) {
  m_toolTipText = text;
  if (m_handle->widget) m_handle->widget->setToolTip(ToQt(text));
}

void Control::SetMousePointer(MousePointer pointer) {
  m_mousePointer = pointer;
  QWidget* w = m_handle->widget;
  if (!w) return;
  if (pointer == MousePointer::Default)
    w->unsetCursor();
  else
    w->setCursor(ShapeOf(pointer));
}

void Control::SetFocus() {
  QWidget* w = m_handle->widget;
  if (!w || !m_visible || !m_enabled) return;
  w->setFocus(Qt::OtherFocusReason);
}

Control* ControlOf(QWidget* widget, const QWidget* top) {
  // Climbs from the widget to the nearest ancestor that carries a control, so a click on an inner
  // part of a list finds the list. The climb ends before top, which is itself not examined; null
  // means no control lies between.
  for (; widget && widget != top; widget = widget->parentWidget()) {
    const QVariant owner = widget->property(kControlProperty);
    if (owner.isValid()) return static_cast<Control*>(owner.value<void*>());
  }
  return nullptr;
}

bool Control::SetFont(const FontSpec& font) {
  // Checked before anything is stored, so a refused font leaves both m_font and the widget as they
  // were.
  if (!FontCanBeSet(font)) return false;
  m_font = font;
  if (m_handle->widget) m_handle->widget->setFont(ToQFont(font));
  SizeOrFontChanged();
  return true;
}

void Control::SetBackColor(uint32_t color) {
  m_backColor = color;
  if (QWidget* w = m_handle->widget) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    // Lists and text boxes fill their entries' area with the base colour.
    palette.setColor(QPalette::Base, ToQColor(color));
    w->setPalette(palette);
    // A child widget does not paint its own background by default, so the Window colour would not
    // show without this.
    w->setAutoFillBackground(true);
  }
}

Container::Container(std::unique_ptr<WidgetHandle> client) : m_client(std::move(client)) {}

Container::~Container() = default;

void Container::SetTwipsPerUnit(double twips) {
  // A scale of 0 or less is ignored, as the text measures divide by it. Children already placed
  // keep their pixels until their geometry is next applied.
  if (twips > 0) m_twipsPerUnit = twips;
}

int Container::ToPixelsX(double units) const {
  // Units become twips, then the nearest pixel, halves going away from zero. With 1 twip per unit
  // and 15 twips per pixel, 22 gives 1 and 23 gives 2.
  return static_cast<int>(std::lround(units * m_twipsPerUnit / Screen::TwipsPerPixelX()));
}

int Container::ToPixelsY(double units) const {
  return static_cast<int>(std::lround(units * m_twipsPerUnit / Screen::TwipsPerPixelY()));
}

double Container::TextWidth(const std::string& text) const {
  QFontMetricsF metrics(ToQFont(ContainerFont()));
  // The reverse of ToPixelsX without rounding: at 15 twips per pixel, 40 pixels are 600 units on a
  // twip scale and 40 on a scale of 15.
  return metrics.horizontalAdvance(ToQt(text)) * Screen::TwipsPerPixelX() / m_twipsPerUnit;
}

double Container::TextHeight(const std::string& text) const {
  QFontMetricsF metrics(ToQFont(ContainerFont()));
  // An empty text counts as one line, and a line break at the end adds one: "A\n" measures two
  // lines.
  const auto lines = static_cast<double>(1 + std::count(text.begin(), text.end(), '\n'));
  return lines * metrics.height() * Screen::TwipsPerPixelY() / m_twipsPerUnit;
}

}  // namespace forms
