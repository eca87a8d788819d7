#include "platform/forms/FormFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiSubWindow>

#include "platform/forms/Form.h"
#include "platform/forms/FormsImpl.h"
#include "platform/forms/Line.h"

namespace forms {

namespace {

std::string Describe(const QWidget* widget) {
  std::string what = widget->metaObject()->className();
  QString caption;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) caption = label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) caption = button->text();
  if (!caption.isEmpty()) what += " \"" + FromQt(ShownText(caption).replace('\n', ' ')) + "\"";
  return what;
}

// A window inside the form's child area is a form of its own: the area scrolls to it, and it is
// measured on its own.
bool InChildWindow(const QWidget* widget, const QWidget* client) {
  for (const QWidget* w = widget->parentWidget(); w && w != client; w = w->parentWidget()) {
    if (qobject_cast<const QMdiSubWindow*>(w)) return true;
  }
  return false;
}

}  // namespace

std::vector<OutsideControl> ControlsOutsideInnerArea(const Form& form) {
  std::vector<OutsideControl> outside;
  const QWidget* client = form.ClientHandle().widget;
  // The inner area as the display shows it, or, before the form is shown, as its frame will leave
  // it.
  const bool shown = client->isVisible();
  const int innerWidth = shown ? client->width() : form.ToPixelsX(form.ScaleWidth());
  const int innerHeight = shown ? client->height() : form.ToPixelsY(form.ScaleHeight());
  for (const QWidget* widget : client->findChildren<QWidget*>()) {
    const QVariant owner = widget->property(kControlProperty);
    if (!owner.isValid() || !widget->isVisibleTo(client) || InChildWindow(widget, client)) continue;
    if (dynamic_cast<const Line*>(static_cast<const Control*>(owner.value<void*>())) != nullptr) continue;
    const QPoint at = widget->mapTo(client, QPoint(0, 0));
    const int right = at.x() + widget->width(), bottom = at.y() + widget->height();
    if (right > innerWidth || bottom > innerHeight)
      outside.push_back({Describe(widget), at.x(), at.y(), right, bottom, innerWidth, innerHeight});
  }
  return outside;
}

}  // namespace forms
