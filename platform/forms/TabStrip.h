#pragma once
// A row of tabs over the pages of a dialog. The pages are controls of their own that the dialog
// shows and hides; the strip only holds the tabs' captions and which one is selected. Selecting
// from code runs no event; Click runs when the user selects another tab.
#include <functional>
#include <string>
#include "platform/forms/Control.h"

namespace forms {

class TabStrip : public Control {
 public:
  explicit TabStrip(Container& parent);
  int Count() const;
  // position from 0; beyond the end appends.
  void InsertTab(int position, const std::string& caption);
  void RemoveTab(int position);
  void RemoveAll();
  std::string Caption(int position) const;
  // -1 when there is no tab.
  int SelectedIndex() const;
  void SetSelectedIndex(int position);
  std::function<void()> Click;

  // The toolkit side reports a tab chosen by the user; also used by tests as that choice.
  void UserSelected(int position);

 private:
  bool m_fromCode = false;
};

}  // namespace forms
