#pragma once
#include <cstdint>
#include <functional>
#include "platform/forms/Control.h"

namespace forms {

// A horizontal scroll bar. Change runs when the position settles (set from code, an arrow or the
// track clicked, the thumb let go); Scroll runs while the user drags the thumb.
class HScrollBar : public Control {
 public:
  explicit HScrollBar(Container& parent);
  int32_t Min() const { return m_min; }
  int32_t Max() const { return m_max; }
  int32_t Value() const { return m_value; }
  int32_t SmallChange() const { return m_smallChange; }
  int32_t LargeChange() const { return m_largeChange; }
  // A position outside the range is brought into it. A new range that moves the position runs
  // Change, as setting it does.
  void SetMin(int32_t value);
  void SetMax(int32_t value);
  // Runs Change at once when the position differs.
  void SetValue(int32_t value);
  void SetSmallChange(int32_t value);
  void SetLargeChange(int32_t value);

  std::function<void()> Change;
  std::function<void()> Scroll;

  // The toolkit side reports a new position by the user, during a drag or not.
  void UserMoved(int32_t value, bool dragging);
  void UserReleased();

 private:
  void ApplyRange();

  int32_t m_min = 0, m_max = 32767, m_value = 0, m_smallChange = 1, m_largeChange = 1;
  int32_t m_dragStart = 0;
};

}  // namespace forms
