#include "platform/forms/Panel.h"

#include <QFrame>
#include <algorithm>

#include "platform/forms/FormsImpl.h"
#include "platform/forms/Screen.h"

namespace forms {

namespace {
std::unique_ptr<WidgetHandle> MakeFrame(Container& parent) {
  auto* frame = new QFrame(parent.ClientHandle().widget);
  frame->setFrameShape(QFrame::Box);
  return HandleOf(frame);
}
// The panel is its own inner area: the container side refers to the same widget.
std::unique_ptr<WidgetHandle> SameWidget(const WidgetHandle& handle) {
  auto copy = std::make_unique<WidgetHandle>();
  copy->widget = handle.widget;
  return copy;
}
}  // namespace

Panel::Panel(Container& parent) : Control(parent, MakeFrame(parent)), Container(SameWidget(Control::Handle())) {}

double Panel::ScaleWidth() const {
  // Inside its one-pixel border.
  return std::max(0.0, Width() * Parent().TwipsPerUnit() - 2 * Screen::TwipsPerPixelX()) / TwipsPerUnit();
}

double Panel::ScaleHeight() const {
  return std::max(0.0, Height() * Parent().TwipsPerUnit() - 2 * Screen::TwipsPerPixelY()) / TwipsPerUnit();
}

}  // namespace forms
