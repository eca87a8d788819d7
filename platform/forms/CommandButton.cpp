#include "platform/forms/CommandButton.h"

#include <QPushButton>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {
std::unique_ptr<WidgetHandle> MakeButton(Container& parent, const std::string& caption) {
  auto handle = std::make_unique<WidgetHandle>();
  handle->widget = new QPushButton(ToQt(caption), parent.ClientHandle().widget);
  return handle;
}
}  // namespace

CommandButton::CommandButton(Container& parent, const std::string& caption)
    : Control(parent, MakeButton(parent, caption)), m_caption(caption) {
  QObject::connect(static_cast<QPushButton*>(Handle().widget.data()), &QPushButton::clicked,
                   [this] { Press(); });
}

void CommandButton::SetCaption(const std::string& caption) {
  m_caption = caption;
  static_cast<QPushButton*>(Handle().widget.data())->setText(ToQt(caption));
}

void CommandButton::Press() {
  if (Enabled() && Click) Click();
}

}  // namespace forms
