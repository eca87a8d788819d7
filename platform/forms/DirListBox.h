#pragma once
// A folder list: the open folder's ancestors down to it, then its subfolders. Opening a folder
// (a double click, or Path set from code) runs Change; selecting an entry runs Click.
#include <functional>
#include <string>
#include <vector>
#include "platform/forms/Control.h"

namespace forms {

class DirListBox : public Control {
 public:
  explicit DirListBox(Container& parent);
  // The open folder, without a trailing "/" (except the root).
  const std::string& Path() const { return m_path; }
  void SetPath(const std::string& path);
  int ListCount() const { return static_cast<int>(m_entries.size()); }
  const std::string& List(int index) const;  // full path of an entry
  int ListIndex() const { return m_listIndex; }
  void SetListIndex(int index);
  // Reads the open folder's subfolders again.
  void Refresh();
  std::function<void()> Change;
  std::function<void()> Click;

  void UserSelected(int index);
  void UserOpened(int index);

 private:
  void Fill();
  std::string m_path;
  std::vector<std::string> m_entries;
  int m_listIndex = -1;
};

}  // namespace forms
