/*
 * Keeps the entries' texts and selection flags in two parallel vectors whose order matches the
 * rows of a Qt list widget. Changes from code update the vectors and the widget at the same index,
 * with the widget's signals blocked; the user's selections arrive through those signals and are
 * copied back. A delegate paints entries with tabs, and an event filter on the viewport reports
 * mouse releases.
 */
#include "platform/forms/ListBox.h"

#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/base/Text.h"
#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

// Draws an entry's TAB-separated parts at the list's tab stops.
class TabDelegate : public QStyledItemDelegate {
 public:
  TabDelegate(const ListBox& list, QObject* parent) : QStyledItemDelegate(parent), m_list(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.contains('\t')) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // With its text removed, the style draws just the row's background and selection; the parts
    // are then drawn on top.
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (style) style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    // The view uses one painter for many rows, so the font and pen set here must be undone by
    // restore.
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                          : option.palette.text().color());
    const QStringList parts = text.split('\t');
    const QFontMetricsF metrics(option.font);
    const int left = option.rect.left() + 2;
    double x = 0;
    size_t stop = 0;
    const auto& stops = m_list.TabStops();
    // Positions count from the row's left text edge. With stops at 50 and 120 and a first part 60
    // wide, stop 50 is already passed and the second part starts at 120. If that is 30 wide, x is
    // 150 with no stop left, and the third starts eight blanks further on.
    for (int i = 0; i < parts.size(); ++i) {
      if (i > 0) {
        // The next stop right of the text so far; past the last stop, steps of eight blanks.
        while (stop < stops.size() && stops[stop] <= x) ++stop;
        if (stop < stops.size()) x = stops[stop];
        else x += metrics.horizontalAdvance(QStringLiteral("        "));
      }
      painter->drawText(QPointF(left + x, option.rect.top() + metrics.ascent() + 1), parts[i]);
      x += metrics.horizontalAdvance(parts[i]);
    }
    painter->restore();
  }

 private:
  const ListBox& m_list;
};

// Passes the release of a mouse button over the entries on to the list's MouseUp.
class MouseUpFilter : public QObject {
 public:
  MouseUpFilter(ListBox& list, QObject* parent) : QObject(parent), m_list(list) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) m_list.UserMouseUp();
    // The base class returns false, so the release still goes on to the list's own handling, after
    // MouseUp has run.
    return QObject::eventFilter(watched, event);
  }

 private:
  ListBox& m_list;
};

std::unique_ptr<WidgetHandle> MakeList(Container& parent, ListStyle style) {
  auto* list = new QListWidget(parent.ClientHandle().widget);
  list->setSelectionMode(style == ListStyle::MultiExtended ? QAbstractItemView::ExtendedSelection
                                                           : QAbstractItemView::SingleSelection);
  // Lets the view take one row's size for all of them instead of measuring each.
  list->setUniformItemSizes(true);
  return HandleOf(list);
}

}  // namespace

ListBox::ListBox(Container& parent, bool sorted, ListStyle style)
    : Control(parent, MakeList(parent, style)), m_sorted(sorted), m_style(style) {
  QListWidget* list = WidgetOf<QListWidget>(Handle());
  // The delegate and the filter below are children of the list widget, which deletes them with
  // itself.
  list->setItemDelegate(new TabDelegate(*this, list));
  // Mouse events over the entries go to the viewport, not to the list widget around it.
  list->viewport()->installEventFilter(new MouseUpFilter(*this, list));
  // A single-selection list follows the current row; a multiple one must follow the whole
  // selection, which can change on several rows at once.
  if (m_style == ListStyle::Simple)
    QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) { UserSelected(row); });
  else
    QObject::connect(list, &QListWidget::itemSelectionChanged, [this] { UserSelectionChanged(); });
  QObject::connect(list, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
    if (DblClick) DblClick();
  });
}

void ListBox::SetForeColor(uint32_t color) {
  m_foreColor = color;
  QListWidget* list = WidgetOf<QListWidget>(Handle());
  QPalette palette = list->palette();
  palette.setColor(QPalette::Text, ToQColor(color));
  list->setPalette(palette);
}

// Returns where the entry went: the end, or its sorted place without regard to case. upper_bound
// puts equal keys after those already there: adding "PEAR" to "apple", "Pear" gives 2, and
// "banana" would give 1.
int ListBox::AddItem(const std::string& text) {
  int index = ListCount();
  if (m_sorted) {
    const std::string key = base::ToLower(text);
    const auto it = std::upper_bound(m_items.begin(), m_items.end(), key, [](const std::string& k, const std::string& item) {
      return k < base::ToLower(item);
    });
    index = static_cast<int>(it - m_items.begin());
  }
  m_items.insert(m_items.begin() + index, text);
  m_selected.insert(m_selected.begin() + index, false);
  // The chosen entry moves down when the new one goes in at or above it: choice 1 with an
  // insertion at 1 becomes 2. With no choice, -1 is below every index and stays.
  if (m_listIndex >= index) ++m_listIndex;
  QListWidget* list = WidgetOf<QListWidget>(Handle());
  const QSignalBlocker blocker(list);
  list->insertItem(index, ToQt(text));
  return index;
}

// An index out of range is ignored. Removing the chosen entry leaves no choice (-1), a choice
// below it moves up by one, and Click does not run in either case.
void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  m_items.erase(m_items.begin() + index);
  m_selected.erase(m_selected.begin() + index);
  if (m_listIndex == index) m_listIndex = -1;
  else if (m_listIndex > index) --m_listIndex;
  QListWidget* list = WidgetOf<QListWidget>(Handle());
  const QSignalBlocker blocker(list);
  // takeItem hands the item over to the caller, so it must be deleted here.
  delete list->takeItem(index);
}

void ListBox::Clear() {
  m_items.clear();
  m_selected.clear();
  m_listIndex = -1;
  QListWidget* list = WidgetOf<QListWidget>(Handle());
  const QSignalBlocker blocker(list);
  list->clear();
}

const std::string& ListBox::List(int index) const {
  // The result is a reference, so an index out of range needs an empty string that outlives the
  // call.
  static const std::string kNone;
  return index >= 0 && index < ListCount() ? m_items[index] : kNone;
}

// Replaces the text in place: the entry keeps its index and selection, in a sorted list too.
void ListBox::SetList(int index, const std::string& text) {
  if (index < 0 || index >= ListCount()) return;
  m_items[index] = text;
  QListWidget* list = WidgetOf<QListWidget>(Handle());
  const QSignalBlocker blocker(list);
  list->item(index)->setText(ToQt(text));
}

// An index out of range counts as -1, no choice. Click runs at each call, even when the index
// stays the same.
void ListBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) index = -1;
  m_listIndex = index;
  if (m_style == ListStyle::Simple) {
    std::fill(m_selected.begin(), m_selected.end(), false);
    if (index >= 0) m_selected[index] = true;
  }
  QListWidget* list = WidgetOf<QListWidget>(Handle());
  {
    // Unblocked, setCurrentRow would come back through UserSelected and run Click a second time.
    // The block's scope ends before Click, so the handler finds the signals working again.
    const QSignalBlocker blocker(list);
    if (index < 0) list->clearSelection();
    list->setCurrentRow(index);
  }
  if (Click) Click();
}

bool ListBox::Selected(int index) const { return index >= 0 && index < ListCount() && m_selected[index]; }

void ListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= ListCount()) return;
  if (m_style == ListStyle::Simple) {
    if (selected) SetListIndex(index);
    else if (m_listIndex == index) SetListIndex(-1);
    return;
  }
  // In a multiple list only this entry's flag changes; the list index stays where it was.
  m_selected[index] = selected;
  QListWidget* list = WidgetOf<QListWidget>(Handle());
  {
    const QSignalBlocker blocker(list);
    list->item(index)->setSelected(selected);
  }
  if (Click) Click();
}

void ListBox::SetTabStops(const std::vector<double>& pixels) {
  m_tabStops = pixels;
  // The delegate reads the stops afresh at each paint, so a repaint is enough.
  WidgetOf<QListWidget>(Handle())->viewport()->update();
}

// Selects first, so Click runs before DblClick and its handler finds the entry chosen. DblClick
// runs even when the index is out of range.
void ListBox::DoubleClick(int index) {
  if (m_style == ListStyle::Simple) SetListIndex(index);
  else SetSelected(index, true);
  if (DblClick) DblClick();
}

// The row is -1 when the widget has no current row; then every flag is cleared and Click still
// runs.
void ListBox::UserSelected(int index) {
  m_listIndex = index;
  std::fill(m_selected.begin(), m_selected.end(), false);
  if (index >= 0 && index < ListCount()) m_selected[index] = true;
  if (Click) Click();
}

void ListBox::UserMouseUp() {
  if (MouseUp) MouseUp();
}

void ListBox::UserSelectionChanged() {
  QListWidget* list = WidgetOf<QListWidget>(Handle());
  // Rereads every row, since the signal does not say which ones changed. This relies on the widget
  // having exactly one row per entry, in the same order.
  for (int i = 0; i < ListCount(); ++i) m_selected[i] = list->item(i)->isSelected();
  m_listIndex = list->currentRow();
  if (Click) Click();
}

}  // namespace forms
