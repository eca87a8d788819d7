#pragma once
#include <functional>
#include <string>
#include "platform/forms/Control.h"

namespace forms {

class CommandButton : public Control {
 public:
  CommandButton(Container& parent, const std::string& caption);
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption);
  // Lets the caption run on to further lines, broken at blanks, when the button is too narrow
  // for one, as a form laid out for that expects.
  void SetWordWrap(bool wrap);
  // As a press by the user: runs Click when the button is enabled.
  void Press();
  std::function<void()> Click;

 protected:
  void SizeOrFontChanged() override;

 private:
  void ShowCaption();
  std::string m_caption;
  bool m_wordWrap = false;
};

}  // namespace forms
