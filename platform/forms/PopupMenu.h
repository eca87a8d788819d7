#pragma once
// A context menu built for one showing: items with their command ids, enabled and checked states,
// separators and submenus, shown at a screen point until the user chooses or dismisses it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace forms {

struct PopupItem {
  std::string caption;  // Windows-1252; "&" marks the access key
  int id = 0;
  bool enabled = true;
  bool checked = false;
  bool separator = false;
  std::vector<PopupItem> submenu;  // not empty: the item opens it

  static PopupItem Command(std::string caption, int id, bool enabled = true, bool checked = false) {
    PopupItem item;
    item.caption = std::move(caption);
    item.id = id;
    item.enabled = enabled;
    item.checked = checked;
    return item;
  }
  static PopupItem Separator() {
    PopupItem item;
    item.separator = true;
    return item;
  }
  static PopupItem Submenu(std::string caption, std::vector<PopupItem> items, bool enabled = true) {
    PopupItem item;
    item.caption = std::move(caption);
    item.enabled = enabled;
    item.submenu = std::move(items);
    return item;
  }
};

// The mouse pointer's place on the screen, where a menu opened by a button comes up.
struct CursorPoint {
  int x = 0;
  int y = 0;
};
CursorPoint CursorPosition();

// The id of the item chosen; nothing when the menu was dismissed.
std::optional<int> TrackPopupMenu(const std::vector<PopupItem>& items, int x, int y);
// Answers TrackPopupMenu in place of the menu (tests); an empty one restores the menu. Returns the
// one installed before.
using PopupAnswerer = std::function<std::optional<int>(const std::vector<PopupItem>& items)>;
PopupAnswerer SetPopupAnswerer(PopupAnswerer answerer);

}  // namespace forms
