/*
 * Holds a grid's texts, colours and sizes in plain vectors and shows them through Qt. The model
 * copies nothing: it reads the grid's vectors when a view asks. A setter changes the vectors first
 * and then announces either one cell through CellChanged or the whole layout through Reshaped;
 * both do nothing while drawing is held off, and switching it on lays everything out again. Input
 * runs the other way, from the two table views into PressCell, ReleaseCell, DragTo and TypeKey,
 * which update the current cell and selection before they run the callbacks.
 */
#include "platform/forms/FlexGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include "platform/base/Text.h"
#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

// The fixed cells' grey.
const QColor kFixedColor(0xC0, 0xC0, 0xC0);

// The grid's rows below the fixed row as the toolkit's rows from 0; the fixed row is the view's
// horizontal header, so that it stays in view.
class GridModel : public QAbstractTableModel {
 public:
  // Keeps references to the grid and its centring flags, so a reset or a change signal is enough
  // to show new values.
  GridModel(const FlexGrid& grid, const std::vector<bool>& centred, QObject* parent)
      : QAbstractTableModel(parent), m_grid(grid), m_centred(centred) {}
  int rowCount(const QModelIndex& parent) const override {
    // A flat table has no rows below a cell. A grid without rows but with a fixed row would give 0
    // - 1, hence the floor of 0.
    return parent.isValid() ? 0 : std::max(m_grid.Rows() - m_grid.FixedRows(), 0);
  }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_grid.Cols(); }
  QVariant data(const QModelIndex& index, int role) const override {
    // With one fixed row the toolkit's row 0 is the grid's row 1.
    const int row = index.row() + m_grid.FixedRows(), col = index.column();
    if (role == Qt::DisplayRole) return ToQt(m_grid.TextMatrix(row, col));
    // A fixed column is grey whatever colour its cells were given.
    if (role == Qt::BackgroundRole) return col < m_grid.FixedCols() ? kFixedColor : ToQColor(m_grid.CellBackColor(row, col));
    if (role == Qt::TextAlignmentRole) return Alignment(col);
    return {};
  }
  // Serves the fixed row from the grid's row 0. The vertical header gets no text, as it only keeps
  // room for the frozen columns.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return ToQt(m_grid.TextMatrix(0, section));
    if (role == Qt::TextAlignmentRole) return Alignment(section);
    return {};
  }
  // Makes both views ask again for the counts and contents; needed whenever rows or columns come
  // or go.
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  // Takes the grid's row: row 0 under a fixed row is a header section, and row 3 is the toolkit's
  // row 2.
  void CellChanged(int row, int col) {
    if (row < m_grid.FixedRows()) emit headerDataChanged(Qt::Horizontal, col, col);
    else emit dataChanged(index(row - m_grid.FixedRows(), col), index(row - m_grid.FixedRows(), col));
  }

 private:
  QVariant Alignment(int col) const {
    // The size is checked because the model is attached before SetCols first fills the flags,
    // while Cols already gives 2.
    const bool centred = col >= 0 && col < static_cast<int>(m_centred.size()) && m_centred[static_cast<size_t>(col)];
    return QVariant::fromValue(centred ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignVCenter);
  }
  const FlexGrid& m_grid;
  const std::vector<bool>& m_centred;
};

// The scrolling view, with a second view of the fixed columns laid over its left edge that
// scrolls with it vertically only: the toolkit's views freeze no columns of their own. The
// scrolling view hides the fixed columns and keeps their room free as the width of its row
// header, which the second view covers, so that it scrolls whole columns after them.
class GridView : public QTableView {
 public:
  // The frozen view is a child of this one, so it is deleted with it.
  explicit GridView(QWidget* parent) : QTableView(parent), m_frozen(new QTableView(this)) {
    for (QTableView* view : {static_cast<QTableView*>(this), m_frozen}) {
      view->setSelectionMode(QAbstractItemView::NoSelection);
      view->setEditTriggers(QAbstractItemView::NoEditTriggers);
      // Scrolling by whole columns makes the scroll bar's value a count of columns, which LeftCol
      // and SetLeftCol rely on.
      view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
      view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
      view->horizontalHeader()->setHighlightSections(false);
    }
    m_frozen->verticalHeader()->hide();
    // Keys must arrive at the outer view, the only one that passes them on to typed.
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setFrameShape(QFrame::NoFrame);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The two bars drive each other. This ends by itself, as setting a bar to the value it has
    // sends no signal.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(), &QAbstractSlider::setValue);
  }
  QTableView* Frozen() const { return m_frozen; }
  // Characters typed while the grid has the focus, as their codes (Backspace 8, Enter 13).
  std::function<void(int keyAscii)> typed;
  // A cell the pointer moves over with the left button held, as the grid's row and column.
  std::function<void(const QModelIndex& index)> dragged;

  // The grid and its frozen part show one model.
  void ShareModel(QAbstractItemModel* model) {
    setModel(model);
    m_frozen->setModel(model);
  }
  // After a change of rows, columns, widths or the fixed counts: widths in pixels.
  void Layout(const std::vector<int>& widths, int fixedRows, int fixedCols) {
    for (QTableView* view : {static_cast<QTableView*>(this), m_frozen}) view->horizontalHeader()->setVisible(fixedRows > 0);
    // Rows as high as a line of the grid's font and a little room, as the grids were designed with.
    const int rowHeight = fontMetrics().height() + 2;
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    int fixedWidth = 0;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
      // Each column is visible in just one of the two views, but both get its width. With widths
      // 40, 60 and 80 and two fixed columns, the outer view shows the third and keeps 40 + 60 =
      // 100 pixels free.
      const bool fixed = c < fixedCols;
      setColumnHidden(c, fixed);
      m_frozen->setColumnHidden(c, !fixed);
      setColumnWidth(c, widths[c]);
      m_frozen->setColumnWidth(c, widths[c]);
      if (fixed) fixedWidth += widths[c];
    }
    verticalHeader()->setVisible(fixedWidth > 0);
    verticalHeader()->setFixedWidth(fixedWidth);
    m_frozen->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_frozen->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_frozen->setVisible(fixedWidth > 0);
    m_fixedWidth = fixedWidth;
    PlaceFrozen();
  }

 protected:
  // A key that yields one character goes to typed alone and not to the table. Keys without text,
  // such as the arrows, keep the table's own handling.
  void keyPressEvent(QKeyEvent* event) override {
    const QByteArray text = event->text().toLatin1();
    if (text.size() == 1 && typed) {
      // Through unsigned char a code above 127 stays positive: 0xE9 arrives as 233.
      typed(static_cast<unsigned char>(text[0]));
      return;
    }
    QTableView::keyPressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if ((event->buttons() & Qt::LeftButton) && dragged) {
      const QModelIndex index = indexAt(event->position().toPoint());
      if (index.isValid()) dragged(index);
    }
    QTableView::mouseMoveEvent(event);
  }
  // No layout manages the frozen view, so it has to be fitted again by hand after each resize.
  void resizeEvent(QResizeEvent* event) override {
    QTableView::resizeEvent(event);
    PlaceFrozen();
  }

 private:
  // Lies inside the frame and covers the header and the rows, but ends above the horizontal scroll
  // bar.
  void PlaceFrozen() {
    m_frozen->setGeometry(frameWidth(), frameWidth(), m_fixedWidth, viewport()->height() + horizontalHeader()->height());
    m_frozen->raise();
  }
  QTableView* m_frozen;
  int m_fixedWidth = 0;
};

}  // namespace

// Plain pointers that own nothing: the view is the widget in the control's handle, and the model
// is the view's child.
struct FlexGrid::Impl {
  GridView* view = nullptr;
  GridModel* model = nullptr;
};

namespace {

std::unique_ptr<WidgetHandle> MakeGrid(Container& parent) {
  return HandleOf(new GridView(parent.ClientHandle().widget));
}

}  // namespace

// The view is made for the base class before m_impl exists and is fetched back from the handle.
// The model must be attached before SetCols at the end, which lays out the view through Reshaped.
FlexGrid::FlexGrid(Container& parent) : Control(parent, MakeGrid(parent)), m_impl(std::make_unique<Impl>()) {
  m_impl->view = WidgetOf<GridView>(Handle());
  m_impl->model = new GridModel(*this, m_centred, m_impl->view);
  m_impl->view->ShareModel(m_impl->model);
  // The fixed columns are a widget of their own, so both views report presses, clicks and header
  // clicks. The fixed row count is read when the signal comes, not when it is connected.
  for (QTableView* view : {static_cast<QTableView*>(m_impl->view), m_impl->view->Frozen()}) {
    QObject::connect(view, &QTableView::pressed, [this](const QModelIndex& index) {
      PressCell(index.row() + m_fixedRows, index.column());
    });
    QObject::connect(view, &QTableView::clicked, [this](const QModelIndex& index) {
      ReleaseCell(index.row() + m_fixedRows, index.column());
    });
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, [this](int col) { ClickCell(0, col); });
  }
  m_impl->view->typed = [this](int keyAscii) { TypeKey(keyAscii); };
  m_impl->view->dragged = [this](const QModelIndex& index) {
    const int row = index.row() + m_fixedRows, col = index.column();
    // Pointer moves within one cell are dropped, so SelChange runs once for each cell the drag
    // enters.
    if (row != m_rowSel || col != m_colSel) DragTo(row, col);
  };
  // The count stays the same; the call gives the columns their widths and centring flags and makes
  // the first layout.
  SetCols(m_cols);
}

FlexGrid::~FlexGrid() = default;

// The order matters: the reset tells the views the new counts, Layout then sets the columns and
// the default row height, and the rows with a height of their own come last, on top of that
// default.
void FlexGrid::Reshaped() {
  if (!m_redraw) return;
  m_impl->model->Reset();
  std::vector<int> widths;
  for (double width : m_colWidths) widths.push_back(Parent().ToPixelsX(width));
  m_impl->view->Layout(widths, m_fixedRows, m_fixedCols);
  for (size_t row = 0; row < m_rowHeights.size(); ++row) {
    if (m_rowHeights[row] <= 0) continue;
    // A small height that rounds to 0 pixels still leaves a line of 1 pixel.
    const int pixels = std::max(Parent().ToPixelsY(m_rowHeights[row]), 1);
    // The fixed columns are a view of their own, which must keep in line with the rest.
    for (QTableView* view : {static_cast<QTableView*>(m_impl->view), m_impl->view->Frozen()}) {
      if (static_cast<int>(row) < m_fixedRows) {
        view->horizontalHeader()->setFixedHeight(pixels);
      } else {
        view->setRowHeight(static_cast<int>(row) - m_fixedRows, pixels);
      }
    }
  }
}

std::pair<int, int> FlexGrid::ShownRowHeights(int row) const {
  const auto shown = [this, row](const QTableView* view) {
    return row < m_fixedRows ? view->horizontalHeader()->height() : view->rowHeight(row - m_fixedRows);
  };
  return {shown(m_impl->view), shown(m_impl->view->Frozen())};
}

// The default row height comes from the font, so the layout is made again.
void FlexGrid::SizeOrFontChanged() { Reshaped(); }

// A change made while drawing is off is not lost: it is in the cells already and shows with the
// Reshaped of SetRedraw.
void FlexGrid::CellChanged(int row, int col) {
  if (m_redraw) m_impl->model->CellChanged(row, col);
}

void FlexGrid::Clear() { SetRows(0); }

// Rows that remain keep their cells; new ones get m_cols empty cells. A negative count gives no
// rows.
void FlexGrid::SetRows(int rows) {
  m_cells.resize(static_cast<size_t>(std::max(rows, 0)), std::vector<Cell>(static_cast<size_t>(m_cols)));
  Reshaped();
}

// Keeps at least one column and gives each row exactly m_cols cells, which InRange relies on when
// it tests a column against m_cols alone. Going from 5 columns to 3 moves a current column of 4 to
// 2.
void FlexGrid::SetCols(int cols) {
  m_cols = std::max(cols, 1);
  for (std::vector<Cell>& row : m_cells) row.resize(static_cast<size_t>(m_cols));
  // A new column takes the width of the last one before it, or the toolkit's default.
  const double width = m_colWidths.empty() ? 960 : m_colWidths.back();
  m_colWidths.resize(static_cast<size_t>(m_cols), width);
  m_centred.resize(static_cast<size_t>(m_cols), false);
  m_col = std::min(m_col, m_cols - 1);
  Reshaped();
}

void FlexGrid::SetFixedRows(int rows) {
  m_fixedRows = std::clamp(rows, 0, 1);
  Reshaped();
}

void FlexGrid::SetColCentred(int col) {
  if (col < 0 || col >= m_cols) return;
  m_centred[static_cast<size_t>(col)] = true;
  Reshaped();
}

void FlexGrid::SetFixedCols(int cols) {
  m_fixedCols = std::clamp(cols, 0, m_cols);
  Reshaped();
}

double FlexGrid::ColWidth(int col) const {
  return col >= 0 && col < m_cols ? m_colWidths[static_cast<size_t>(col)] : 0;
}

void FlexGrid::SetColWidth(int col, double width) {
  if (col < 0 || col >= m_cols) return;
  m_colWidths[static_cast<size_t>(col)] = width;
  Reshaped();
}

// Converts the default row height back by way of 1000 units, which loses less to rounding than one
// unit would. If 1000 units are 67 pixels, a row of 17 pixels is about 253.7 units.
double FlexGrid::RowHeight() const {
  const int pixels = m_impl->view->verticalHeader()->defaultSectionSize();
  const int unit = std::max(Parent().ToPixelsY(1000), 1);
  return pixels * 1000.0 / unit;
}

const std::string& FlexGrid::TextMatrix(int row, int col) const {
  // The result is a reference, so the empty text for a cell outside the grid has to outlive the
  // call.
  static const std::string kNone;
  return InRange(row, col) ? m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text : kNone;
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
  if (!InRange(row, col)) return;
  m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text = text;
  CellChanged(row, col);
}

// Parts beyond the last column are dropped and missing ones stay empty: in three columns, two
// parts leave the third cell blank. Each call lays out the whole grid, so hold drawing off while
// adding many rows.
void FlexGrid::AddItem(const std::string& tabbedRow) {
  std::vector<Cell> row(static_cast<size_t>(m_cols));
  const std::vector<std::string> parts = base::Split(tabbedRow, '\t');
  for (size_t c = 0; c < parts.size() && c < row.size(); ++c) row[c].text = parts[c];
  m_cells.push_back(std::move(row));
  Reshaped();
}

uint32_t FlexGrid::CellBackColor(int row, int col) const {
  return InRange(row, col) ? m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].color : kDefaultCellColor;
}

void FlexGrid::SetCellBackColor(int row, int col, uint32_t color) {
  if (!InRange(row, col)) return;
  m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].color = color;
  CellChanged(row, col);
}

// The flag is set before Reshaped, which returns at once when it is off and catches up on all held
// changes when it is on.
void FlexGrid::SetRedraw(bool redraw) {
  m_redraw = redraw;
  m_impl->view->setUpdatesEnabled(redraw);
  Reshaped();
}

// With 2 fixed columns and the bar at 3 the first scrolling column is 5; in a grid of 5 columns
// the result is held at 4.
int FlexGrid::LeftCol() const {
  const int scrolled = m_impl->view->horizontalScrollBar()->value();
  return std::min(m_fixedCols + scrolled, std::max(m_cols - 1, 0));
}

// The inverse of LeftCol: column 5 behind 2 fixed ones sets the bar to 3, and a fixed column
// scrolls back to the start.
void FlexGrid::SetLeftCol(int col) {
  m_impl->view->horizontalScrollBar()->setValue(std::max(col - m_fixedCols, 0));
}

void FlexGrid::ClickCell(int row, int col) {
  PressCell(row, col);
  ReleaseCell(row, col);
}

// A press on a fixed cell leaves the current cell and the selection alone. Otherwise both are set
// before the callbacks run, so handlers see the new cell. RowColChange runs only on a move,
// SelChange at each accepted press.
void FlexGrid::PressCell(int row, int col) {
  if (!InRange(row, col) || row < m_fixedRows || col < m_fixedCols) return;
  const bool moved = row != m_row || col != m_col;
  m_row = m_rowSel = row;
  m_col = m_colSel = col;
  m_dragging = false;
  if (moved && RowColChange) RowColChange();
  if (SelChange) SelChange();
}

// Fixed cells count here too, so a click on the header gives MouseRow 0 and runs Click although
// PressCell ignored it.
void FlexGrid::ReleaseCell(int row, int col) {
  m_mouseRow = InRange(row, col) ? row : -1;
  m_mouseCol = InRange(row, col) ? col : -1;
  if (Click) Click();
}

// Moves only the far corner; the current cell stays where the press put it.
void FlexGrid::DragTo(int row, int col) {
  if (!InRange(row, col)) return;
  m_rowSel = row;
  m_colSel = col;
  m_dragging = true;
  if (SelChange) SelChange();
}

double FlexGrid::RowHeightOf(int row) const {
  const bool set = row >= 0 && static_cast<size_t>(row) < m_rowHeights.size() && m_rowHeights[size_t(row)] > 0;
  return set ? m_rowHeights[size_t(row)] : RowHeight();
}

void FlexGrid::SetRowHeight(int row, double height) {
  if (row < 0 || row >= Rows()) return;
  // The list grows only as far as the row needs, and the rows passed over get 0, the mark for the
  // default height.
  if (m_rowHeights.size() <= size_t(row)) m_rowHeights.resize(size_t(row) + 1, 0);
  m_rowHeights[size_t(row)] = height;
  Reshaped();
}

void FlexGrid::TypeKey(int keyAscii) {
  if (KeyPress) KeyPress(keyAscii);
}

}  // namespace forms
