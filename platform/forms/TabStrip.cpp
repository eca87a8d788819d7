/*
 * Wraps a QTabBar so that Click runs for a user's choice but not for a change from code. Qt emits
 * currentChanged in both cases, so the methods that change the bar hold m_fromCode meanwhile and
 * the signal handler stays silent. Captions and the selection live in the bar itself, with no copy
 * here.
 */
#include "platform/forms/TabStrip.h"

#include <QTabBar>

#include "platform/forms/FormsImpl.h"
#include "platform/forms/ScopedFlag.h"

namespace forms {

namespace {

std::unique_ptr<WidgetHandle> MakeTabBar(Container& parent) {
  auto* bar = new QTabBar(parent.ClientHandle().widget);
  bar->setExpanding(false);
  bar->setDrawBase(true);
  return HandleOf(bar);
}

}  // namespace

TabStrip::TabStrip(Container& parent) : Control(parent, MakeTabBar(parent)) {
  QObject::connect(WidgetOf<QTabBar>(Handle()), &QTabBar::currentChanged, WidgetOf<QTabBar>(Handle()), [this](int index) {
    if (!m_fromCode && index >= 0) UserSelected(index);
  });
}

int TabStrip::Count() const { return WidgetOf<QTabBar>(Handle())->count(); }

void TabStrip::InsertTab(int position, const std::string& caption) {
  // Inserting into an empty bar selects the new tab, which would otherwise run Click.
  ScopedFlag guard(m_fromCode);
  WidgetOf<QTabBar>(Handle())->insertTab(position, ToQt(caption));
}

void TabStrip::RemoveTab(int position) {
  ScopedFlag guard(m_fromCode);
  WidgetOf<QTabBar>(Handle())->removeTab(position);
}

void TabStrip::RemoveAll() {
  while (Count() > 0) RemoveTab(0);
}

std::string TabStrip::Caption(int position) const { return FromQt(WidgetOf<QTabBar>(Handle())->tabText(position)); }

int TabStrip::SelectedIndex() const { return WidgetOf<QTabBar>(Handle())->currentIndex(); }

void TabStrip::SetSelectedIndex(int position) {
  ScopedFlag guard(m_fromCode);
  WidgetOf<QTabBar>(Handle())->setCurrentIndex(position);
}

void TabStrip::UserSelected(int position) {
  // After a signal the bar is already there; a direct call has to move it, under the guard, so
  // Click runs once.
  if (position != SelectedIndex()) SetSelectedIndex(position);
  if (Click) Click();
}

}  // namespace forms
