/*
 * Builds a Qt menu from a tree of items, shows it and turns the chosen action back into its item's
 * id. An installed answerer takes the place of the whole menu and gets the same items. The menu
 * lives only for the call, which waits until the user chooses or dismisses it.
 */
#include "platform/forms/PopupMenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

PopupAnswerer& Installed() {
  static PopupAnswerer answerer;
  return answerer;
}

void Fill(QMenu& menu, const std::vector<PopupItem>& items) {
  for (const PopupItem& item : items) {
    if (item.separator) {
      menu.addSeparator();
      continue;
    }
    // A submenu item only opens its list, so its id and checked state are not used.
    if (!item.submenu.empty()) {
      QMenu* sub = menu.addMenu(ToQt(item.caption));
      sub->setEnabled(item.enabled);
      Fill(*sub, item.submenu);
      continue;
    }
    QAction* action = menu.addAction(ToQt(item.caption));
    action->setData(item.id);
    action->setEnabled(item.enabled);
    if (item.checked) {
      action->setCheckable(true);
      action->setChecked(true);
    }
  }
}

}  // namespace

CursorPoint CursorPosition() {
  const QPoint at = QCursor::pos();
  return {at.x(), at.y()};
}

PopupAnswerer SetPopupAnswerer(PopupAnswerer answerer) {
  PopupAnswerer previous = std::move(Installed());
  Installed() = std::move(answerer);
  return previous;
}

std::optional<int> TrackPopupMenu(const std::vector<PopupItem>& items, int x, int y) {
  if (Installed()) return Installed()(items);
  QMenu menu;
  Fill(menu, items);
  // Centred on the point, as the notes' menus open.
  const QSize size = menu.sizeHint();
  // With x = 500 and a width of 200, the left edge is at 400.
  const QAction* chosen = menu.exec(QPoint(x - size.width() / 2, y));
  if (chosen == nullptr) return std::nullopt;
  return chosen->data().toInt();
}

}  // namespace forms
