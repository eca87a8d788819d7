#pragma once
#include <functional>
#include <string>
#include "platform/forms/Control.h"

namespace forms {

class CheckBox : public Control {
 public:
  CheckBox(Container& parent, const std::string& caption);
  int Value() const { return m_value; }  // 0 cleared, 1 checked
  // Runs Click at once when the value changes.
  void SetValue(int value);
  const std::string& Caption() const { return m_caption; }
  std::function<void()> Click;

 protected:
  void SizeOrFontChanged() override;

 private:
  std::string m_caption;
  int m_value = 0;
};

}  // namespace forms
