/*
 * Keeps a check box's value as 0 or 1 in step with its Qt widget. A user's click and a SetValue
 * that changes the value both store it first and then call Click, so a handler reads the new
 * value.
 */
#include "platform/forms/CheckBox.h"

#include <QCheckBox>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {
std::unique_ptr<WidgetHandle> MakeCheck(Container& parent, const std::string& caption) {
  return HandleOf(new WrappingButton<QCheckBox>(ToQt(caption), parent.ClientHandle().widget));
}
}  // namespace

CheckBox::CheckBox(Container& parent, const std::string& caption)
    : Control(parent, MakeCheck(parent, caption)), m_caption(caption) {
  QObject::connect(static_cast<QCheckBox*>(Handle().widget.data()), &QCheckBox::clicked,
                   [this](bool checked) {
                     m_value = checked ? 1 : 0;
                     if (Click) Click();
                   });
}

// The cast holds because MakeCheck creates this very type.
void CheckBox::SizeOrFontChanged() { static_cast<WrappingButton<QCheckBox>*>(Handle().widget.data())->Rewrap(); }

void CheckBox::SetValue(int value) {
  value = value != 0 ? 1 : 0;
  // An unchanged value ends here without Click, so a handler may set the same value again without
  // looping.
  if (value == m_value) return;
  m_value = value;
  auto* box = static_cast<QCheckBox*>(Handle().widget.data());
  const QSignalBlocker blocker(box);
  box->setChecked(value == 1);
  if (Click) Click();
}

}  // namespace forms
