#pragma once
// Option buttons of one container form a group: switching one on switches the others off.
#include <functional>
#include <string>
#include "platform/forms/Control.h"

namespace forms {

class OptionButton : public Control {
 public:
  OptionButton(Container& parent, const std::string& caption);
  ~OptionButton() override;
  bool Value() const { return m_value; }
  // Switching on runs Click at once (and switches the group's other buttons off without a Click);
  // switching off, or on when already on, runs nothing.
  void SetValue(bool on);
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption);
  std::function<void()> Click;

 protected:
  void SizeOrFontChanged() override;

 private:
  std::string m_caption;
  bool m_value = false;
};

}  // namespace forms
