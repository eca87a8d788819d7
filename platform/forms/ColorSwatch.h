#pragma once
// A button that shows a colour: filled with it, framed in black while it has the keyboard focus.
#include <cstdint>
#include <functional>

#include "platform/forms/Control.h"

namespace forms {

class ColorSwatch : public Control {
 public:
  explicit ColorSwatch(Container& parent);
  uint32_t Color() const { return m_color; }
  void SetColor(uint32_t color);  // red + 256 green + 65536 blue; repaints
  // As a press by the user: runs Click when the swatch is enabled.
  void Press();
  std::function<void()> Click;

 private:
  uint32_t m_color = 0;
};

}  // namespace forms
