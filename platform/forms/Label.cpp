#include "platform/forms/Label.h"

#include <QLabel>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {
std::unique_ptr<WidgetHandle> MakeLabel(Container& parent, const std::string& caption) {
  auto handle = std::make_unique<WidgetHandle>();
  handle->widget = new QLabel(ToQt(caption), parent.ClientHandle().widget);
  return handle;
}
}  // namespace

Label::Label(Container& parent, const std::string& caption)
    : Control(parent, MakeLabel(parent, caption)), m_caption(caption) {}

void Label::SetCaption(const std::string& caption) {
  m_caption = caption;
  static_cast<QLabel*>(Handle().widget.data())->setText(ToQt(caption));
}

}  // namespace forms
