#pragma once
// A drop-down list. Setting the selection from code runs Click at once.
#include <functional>
#include <string>
#include <vector>
#include "platform/forms/Control.h"

namespace forms {

class ComboBox : public Control {
 public:
  explicit ComboBox(Container& parent);
  int AddItem(const std::string& text);
  void Clear();
  int ListCount() const { return static_cast<int>(m_items.size()); }
  const std::string& List(int index) const;
  int ListIndex() const { return m_listIndex; }
  void SetListIndex(int index);  // -1 clears the selection
  std::string Text() const;      // the selected entry, or ""
  std::function<void()> Click;

  void UserSelected(int index);

 private:
  std::vector<std::string> m_items;
  int m_listIndex = -1;
};

}  // namespace forms
