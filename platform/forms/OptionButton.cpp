/*
 * Gives each container one set of mutually exclusive options, tracked in a map keyed by container
 * rather than by the toolkit. A button enters its container's list when built and leaves it when
 * destroyed. Clicks and calls from code meet in SetValue, which clears the others, sets its own
 * state and then runs Click.
 */
#include "platform/forms/OptionButton.h"

#include <QRadioButton>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

// The option buttons of each container, which switch one another off.
std::map<const Container*, std::vector<OptionButton*>>& Groups() {
  static std::map<const Container*, std::vector<OptionButton*>> groups;
  return groups;
}

std::unique_ptr<WidgetHandle> MakeOption(Container& parent, const std::string& caption) {
  auto* button = new WrappingButton<QRadioButton>(ToQt(caption), parent.ClientHandle().widget);
  // Qt refuses to uncheck the checked button of an auto-exclusive set, which would defeat
  // SetValue(false).
  button->setAutoExclusive(false);
  return HandleOf(button);
}

}  // namespace

OptionButton::OptionButton(Container& parent, const std::string& caption)
    : Control(parent, MakeOption(parent, caption)), m_caption(caption) {
  Groups()[&parent].push_back(this);
  auto* button = static_cast<QRadioButton*>(Handle().widget.data());
  QObject::connect(button, &QRadioButton::clicked, [this, button] {
    if (m_value) {
      // The toolkit toggled an option that was already on: keep it on, run nothing.
      const QSignalBlocker blocker(button);
      button->setChecked(true);
      return;
    }
    SetValue(true);
  });
}

OptionButton::~OptionButton() {
  auto& group = Groups()[&Parent()];
  // SetValue walks this list, so a destroyed button must not stay in it.
  group.erase(std::remove(group.begin(), group.end(), this), group.end());
  if (group.empty()) Groups().erase(&Parent());
}

void OptionButton::SizeOrFontChanged() { static_cast<WrappingButton<QRadioButton>*>(Handle().widget.data())->Rewrap(); }

void OptionButton::SetCaption(const std::string& caption) {
  m_caption = caption;
  static_cast<WrappingButton<QRadioButton>*>(Handle().widget.data())->SetCaption(ToQt(caption));
}

void OptionButton::SetValue(bool on) {
  auto* button = static_cast<QRadioButton*>(Handle().widget.data());
  if (!on) {
    m_value = false;
    const QSignalBlocker blocker(button);
    button->setChecked(false);
    return;
  }
  if (m_value) return;
  // The call with false takes the branch above and returns, so this goes no deeper, and the others
  // are already off when Click runs.
  for (OptionButton* other : Groups()[&Parent()])
    if (other != this && other->m_value) other->SetValue(false);
  m_value = true;
  {
    const QSignalBlocker blocker(button);
    button->setChecked(true);
  }
  if (Click) Click();
}

}  // namespace forms
