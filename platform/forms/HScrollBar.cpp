/*
 * Keeps its own range and position and copies them to a Qt scroll bar with that bar's signals
 * blocked, so a change from code raises Change from SetValue alone. The user's moves come back
 * through the bar's signals to UserMoved and UserReleased, which choose between Scroll and Change.
 */
#include "platform/forms/HScrollBar.h"

#include <QScrollBar>
#include <algorithm>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {
std::unique_ptr<WidgetHandle> MakeBar(Container& parent) {
  return HandleOf(new QScrollBar(Qt::Horizontal, parent.ClientHandle().widget));
}

}  // namespace

HScrollBar::HScrollBar(Container& parent) : Control(parent, MakeBar(parent)) {
  QScrollBar* bar = WidgetOf<QScrollBar>(Handle());
  // With tracking on, the bar reports values during a drag, which Scroll depends on.
  bar->setTracking(true);
  ApplyRange();
  bar->setSingleStep(m_smallChange);
  bar->setPageStep(m_largeChange);
  QObject::connect(bar, &QScrollBar::valueChanged,
                   [this, bar](int value) { UserMoved(value, bar->isSliderDown()); });
  QObject::connect(bar, &QScrollBar::sliderPressed, [this] { m_dragStart = m_value; });
  QObject::connect(bar, &QScrollBar::sliderReleased, [this] { UserReleased(); });
}

void HScrollBar::ApplyRange() {
  QScrollBar* bar = WidgetOf<QScrollBar>(Handle());
  // setRange may itself shift the bar's value; unblocked, that would come back as a move by the
  // user.
  const QSignalBlocker blocker(bar);
  bar->setRange(m_min, m_max);
  bar->setValue(m_value);
}

void HScrollBar::SetMin(int32_t value) {
  m_min = value;
  // The other end gives way, keeping min <= max as std::clamp requires. With 0 to 100 and position
  // 20, SetMin(150) gives 150 to 150, and SetValue then moves the position to 150 and runs Change
  // once.
  m_max = std::max(m_max, m_min);
  ApplyRange();
  SetValue(m_value);
}

void HScrollBar::SetMax(int32_t value) {
  m_max = value;
  m_min = std::min(m_min, m_max);
  ApplyRange();
  SetValue(m_value);
}

void HScrollBar::SetValue(int32_t value) {
  const int32_t previous = m_value;
  m_value = std::clamp(value, m_min, m_max);
  ApplyRange();
  if (m_value != previous && Change) Change();
}

void HScrollBar::SetSmallChange(int32_t value) {
  m_smallChange = std::max<int32_t>(value, 1);
  WidgetOf<QScrollBar>(Handle())->setSingleStep(m_smallChange);
}

void HScrollBar::SetLargeChange(int32_t value) {
  m_largeChange = std::max<int32_t>(value, 1);
  WidgetOf<QScrollBar>(Handle())->setPageStep(m_largeChange);
}

void HScrollBar::UserMoved(int32_t value, bool dragging) {
  value = std::clamp(value, m_min, m_max);
  if (value == m_value) return;
  // Stored before the event runs, so a handler reading Value sees the new position.
  m_value = value;
  if (dragging) {
    if (Scroll) Scroll();
  } else if (Change) {
    Change();
  }
}

void HScrollBar::UserReleased() {
  // A drag that ends where it began moved nothing.
  if (m_value != m_dragStart && Change) Change();
}

}  // namespace forms
