/*
 * Keeps the entries and the selected index in the object itself and mirrors them into a QComboBox,
 * so reads never ask the widget. The user's choice arrives through the activated signal and
 * UserSelected, a choice from code through SetListIndex, and both end by running Click after the
 * index is stored.
 */
#include "platform/forms/ComboBox.h"

#include <QComboBox>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {
std::unique_ptr<WidgetHandle> MakeCombo(Container& parent) {
  return HandleOf(new QComboBox(parent.ClientHandle().widget));
}
}  // namespace

ComboBox::ComboBox(Container& parent) : Control(parent, MakeCombo(parent)) {
  QObject::connect(WidgetOf<QComboBox>(Handle()), &QComboBox::activated, [this](int index) { UserSelected(index); });
}

int ComboBox::AddItem(const std::string& text) {
  m_items.push_back(text);
  QComboBox* combo = WidgetOf<QComboBox>(Handle());
  const QSignalBlocker blocker(combo);
  combo->addItem(ToQt(text));
  // QComboBox selects the first entry added to an empty list by itself; putting m_listIndex back
  // keeps it at -1.
  combo->setCurrentIndex(m_listIndex);
  return ListCount() - 1;
}

void ComboBox::Clear() {
  m_items.clear();
  m_listIndex = -1;
  QComboBox* combo = WidgetOf<QComboBox>(Handle());
  const QSignalBlocker blocker(combo);
  combo->clear();
}

const std::string& ComboBox::List(int index) const {
  static const std::string kNone;
  return index >= 0 && index < ListCount() ? m_items[index] : kNone;
}

void ComboBox::SetListIndex(int index) {
  // An index out of range clears the selection instead of being refused, and Click still runs:
  // with three entries, 3 becomes -1.
  if (index < -1 || index >= ListCount()) index = -1;
  m_listIndex = index;
  QComboBox* combo = WidgetOf<QComboBox>(Handle());
  {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
  }
  if (Click) Click();
}

std::string ComboBox::Text() const { return List(m_listIndex); }

void ComboBox::UserSelected(int index) {
  m_listIndex = index;
  if (Click) Click();
}

}  // namespace forms
