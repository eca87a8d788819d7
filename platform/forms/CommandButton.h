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
  // As a press by the user: runs Click when the button is enabled.
  void Press();
  std::function<void()> Click;

 private:
  std::string m_caption;
};

}  // namespace forms
