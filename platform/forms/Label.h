#pragma once
#include <string>
#include "platform/forms/Control.h"

namespace forms {

class Label : public Control {
 public:
  Label(Container& parent, const std::string& caption);
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption);  // Windows-1252

 private:
  std::string m_caption;
};

}  // namespace forms
