#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include "platform/forms/Control.h"

namespace forms {

// Where a caption stands across its label.
enum class Alignment { Left, Right, Center };

class Label : public Control {
 public:
  Label(Container& parent, const std::string& caption);
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption);  // Windows-1252
  uint32_t ForeColor() const { return m_foreColor; }
  void SetForeColor(uint32_t color);  // red + 256 green + 65536 blue
  bool Underline() const { return m_underline; }
  void SetUnderline(bool underline);
  // 0 none, 1 a fixed single line around the label.
  int BorderStyle() const { return m_borderStyle; }
  void SetBorderStyle(int style);
  Alignment GetAlignment() const { return m_alignment; }
  void SetAlignment(Alignment alignment);

  // A click of the user's: the button pressed and let go over the label.
  std::function<void()> Click;

 private:
  std::string m_caption;
  uint32_t m_foreColor = 0;
  bool m_underline = false;
  int m_borderStyle = 0;
  Alignment m_alignment = Alignment::Left;
};

}  // namespace forms
