#pragma once
// A list of Windows-1252 texts. Setting the selection from code runs Click at once, also when the
// same entry is selected again. Texts may hold TABs, aligned on the list's tab stops.
#include <functional>
#include <string>
#include <vector>
#include "platform/forms/Control.h"

namespace forms {

enum class ListStyle { Simple, MultiExtended };

class ListBox : public Control {
 public:
  explicit ListBox(Container& parent, bool sorted = false, ListStyle style = ListStyle::Simple);

  // Adds in place (sorted lists keep their order, letter case ignored); returns the 0-based index.
  int AddItem(const std::string& text);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(m_items.size()); }
  const std::string& List(int index) const;  // 0-based
  // Replaces an entry's text in place; the selection stays and no event runs.
  void SetList(int index, const std::string& text);
  int ListIndex() const { return m_listIndex; }  // -1 when nothing is selected
  void SetListIndex(int index);
  // Entries selected in a multi-select list.
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  // Tab stops in pixels from the left edge of the text.
  void SetTabStops(const std::vector<double>& pixels);
  const std::vector<double>& TabStops() const { return m_tabStops; }
  // As a double click by the user on an entry: selects it (Click), then DblClick.
  void DoubleClick(int index);
  // The colour of the entries' text.
  uint32_t ForeColor() const { return m_foreColor; }
  void SetForeColor(uint32_t color);  // red + 256 green + 65536 blue

  std::function<void()> Click;
  std::function<void()> DblClick;
  // The user let go of a mouse button over the list (after the Click of the press).
  std::function<void()> MouseUp;

  // The toolkit side reports the user's selection.
  void UserSelected(int index);
  void UserSelectionChanged();
  void UserMouseUp();

 private:
  bool m_sorted;
  ListStyle m_style;
  std::vector<std::string> m_items;
  std::vector<bool> m_selected;
  int m_listIndex = -1;
  std::vector<double> m_tabStops;
  uint32_t m_foreColor = 0;
};

}  // namespace forms
