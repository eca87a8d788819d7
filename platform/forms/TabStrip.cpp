#include "platform/forms/TabStrip.h"

#include <QTabBar>

#include "platform/forms/FormsImpl.h"
#include "platform/forms/ScopedFlag.h"

namespace forms {

namespace {

std::unique_ptr<WidgetHandle> MakeTabBar(Container& parent) {
  auto handle = std::make_unique<WidgetHandle>();
  auto* bar = new QTabBar(parent.ClientHandle().widget);
  bar->setExpanding(false);
  bar->setDrawBase(true);
  handle->widget = bar;
  return handle;
}

QTabBar* BarOf(const Control& control) { return static_cast<QTabBar*>(control.Handle().widget.data()); }

}  // namespace

TabStrip::TabStrip(Container& parent) : Control(parent, MakeTabBar(parent)) {
  QObject::connect(BarOf(*this), &QTabBar::currentChanged, BarOf(*this), [this](int index) {
    if (!m_fromCode && index >= 0) UserSelected(index);
  });
}

int TabStrip::Count() const { return BarOf(*this)->count(); }

void TabStrip::InsertTab(int position, const std::string& caption) {
  ScopedFlag guard(m_fromCode);
  BarOf(*this)->insertTab(position, ToQt(caption));
}

void TabStrip::RemoveTab(int position) {
  ScopedFlag guard(m_fromCode);
  BarOf(*this)->removeTab(position);
}

void TabStrip::RemoveAll() {
  while (Count() > 0) RemoveTab(0);
}

std::string TabStrip::Caption(int position) const { return FromQt(BarOf(*this)->tabText(position)); }

int TabStrip::SelectedIndex() const { return BarOf(*this)->currentIndex(); }

void TabStrip::SetSelectedIndex(int position) {
  ScopedFlag guard(m_fromCode);
  BarOf(*this)->setCurrentIndex(position);
}

void TabStrip::UserSelected(int position) {
  if (position != SelectedIndex()) SetSelectedIndex(position);
  if (Click) Click();
}

}  // namespace forms
