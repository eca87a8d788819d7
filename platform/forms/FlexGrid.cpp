#include "platform/forms/FlexGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "platform/base/Text.h"
#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

// The fixed cells' grey.
const QColor kFixedColor(0xC0, 0xC0, 0xC0);

// The grid's rows 1 and below as the toolkit's rows 0 and below; row 0 is the horizontal header.
class GridModel : public QAbstractTableModel {
 public:
  GridModel(const FlexGrid& grid, QObject* parent) : QAbstractTableModel(parent), m_grid(grid) {}
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_grid.Rows() - 1; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_grid.Cols(); }
  QVariant data(const QModelIndex& index, int role) const override {
    const int row = index.row() + 1, col = index.column();
    if (role == Qt::DisplayRole) return ToQt(m_grid.TextMatrix(row, col));
    if (role == Qt::BackgroundRole) return col < m_grid.FixedCols() ? kFixedColor : ToQColor(m_grid.CellBackColor(row, col));
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return ToQt(m_grid.TextMatrix(0, section));
    return {};
  }
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  void CellChanged(int row, int col) {
    if (row == 0) emit headerDataChanged(Qt::Horizontal, col, col);
    else emit dataChanged(index(row - 1, col), index(row - 1, col));
  }

 private:
  const FlexGrid& m_grid;
};

// The scrolling view, with a second view of the fixed columns laid over its left edge that
// scrolls with it vertically only: the toolkit's views freeze no columns of their own. The
// scrolling view hides the fixed columns and keeps their room free as the width of its row
// header, which the second view covers, so that it scrolls whole columns after them.
class GridView : public QTableView {
 public:
  explicit GridView(QWidget* parent) : QTableView(parent), m_frozen(new QTableView(this)) {
    for (QTableView* view : {static_cast<QTableView*>(this), m_frozen}) {
      view->setSelectionMode(QAbstractItemView::NoSelection);
      view->setEditTriggers(QAbstractItemView::NoEditTriggers);
      view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
      view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
      view->horizontalHeader()->setHighlightSections(false);
    }
    m_frozen->verticalHeader()->hide();
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setFrameShape(QFrame::NoFrame);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(), &QAbstractSlider::setValue);
  }
  QTableView* Frozen() const { return m_frozen; }

  void SetModel(QAbstractItemModel* model) {
    setModel(model);
    m_frozen->setModel(model);
  }
  // After a change of rows, columns, widths or the fixed count: widths in pixels.
  void Layout(const std::vector<int>& widths, int fixedCols) {
    // Rows as high as a line of the grid's font and a little, as the grids of the forms have them.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 3);
    int fixedWidth = 0;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
      const bool fixed = c < fixedCols;
      setColumnHidden(c, fixed);
      m_frozen->setColumnHidden(c, !fixed);
      setColumnWidth(c, widths[c]);
      m_frozen->setColumnWidth(c, widths[c]);
      if (fixed) fixedWidth += widths[c];
    }
    verticalHeader()->setVisible(fixedWidth > 0);
    verticalHeader()->setFixedWidth(fixedWidth);
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->setVisible(fixedWidth > 0);
    m_fixedWidth = fixedWidth;
    PlaceFrozen();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QTableView::resizeEvent(event);
    PlaceFrozen();
  }

 private:
  void PlaceFrozen() {
    m_frozen->setGeometry(frameWidth(), frameWidth(), m_fixedWidth, viewport()->height() + horizontalHeader()->height());
    m_frozen->raise();
  }
  QTableView* m_frozen;
  int m_fixedWidth = 0;
};

}  // namespace

struct FlexGrid::Impl {
  GridView* view = nullptr;
  GridModel* model = nullptr;
};

namespace {

std::unique_ptr<WidgetHandle> MakeGrid(Container& parent) {
  auto handle = std::make_unique<WidgetHandle>();
  handle->widget = new GridView(parent.ClientHandle().widget);
  return handle;
}

}  // namespace

FlexGrid::FlexGrid(Container& parent) : Control(parent, MakeGrid(parent)), m_impl(std::make_unique<Impl>()) {
  m_impl->view = static_cast<GridView*>(Handle().widget.data());
  m_impl->model = new GridModel(*this, m_impl->view);
  m_impl->view->SetModel(m_impl->model);
  for (QTableView* view : {static_cast<QTableView*>(m_impl->view), m_impl->view->Frozen()}) {
    QObject::connect(view, &QTableView::clicked, [this](const QModelIndex& index) {
      UserClicked(index.row() + 1, index.column());
    });
  }
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::Reshaped() {
  if (!m_redraw) return;
  m_impl->model->Reset();
  std::vector<int> widths;
  for (double width : m_colWidths) widths.push_back(Parent().ToPixelsX(width));
  m_impl->view->Layout(widths, m_fixedCols);
}

void FlexGrid::SetRows(int rows) {
  m_cells.resize(static_cast<size_t>(std::max(rows, 1)), std::vector<Cell>(static_cast<size_t>(m_cols)));
  m_row = std::min(m_row, Rows() - 1);
  Reshaped();
}

void FlexGrid::SetCols(int cols) {
  m_cols = std::max(cols, 0);
  for (std::vector<Cell>& row : m_cells) row.resize(static_cast<size_t>(m_cols));
  // A new column takes the width of the last one before it, or the toolkit's default.
  const double width = m_colWidths.empty() ? 960 : m_colWidths.back();
  m_colWidths.resize(static_cast<size_t>(m_cols), width);
  m_col = std::min(m_col, std::max(m_cols - 1, 0));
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

double FlexGrid::RowHeight() const {
  const int pixels = m_impl->view->verticalHeader()->defaultSectionSize();
  return Parent().ToPixelsY(1) > 0 ? pixels / static_cast<double>(Parent().ToPixelsY(1)) : pixels;
}

const std::string& FlexGrid::TextMatrix(int row, int col) const {
  static const std::string kNone;
  return InRange(row, col) ? m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text : kNone;
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
  if (!InRange(row, col)) return;
  m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text = text;
  if (m_redraw) m_impl->model->CellChanged(row, col);
}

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
  if (m_redraw) m_impl->model->CellChanged(row, col);
}

void FlexGrid::SetRedraw(bool redraw) {
  m_redraw = redraw;
  m_impl->view->setUpdatesEnabled(redraw);
  Reshaped();
}

int FlexGrid::LeftCol() const {
  const int scrolled = m_impl->view->horizontalScrollBar()->value();
  return std::min(m_fixedCols + scrolled, std::max(m_cols - 1, 0));
}

void FlexGrid::SetLeftCol(int col) {
  m_impl->view->horizontalScrollBar()->setValue(std::max(col - m_fixedCols, 0));
}

void FlexGrid::UserClicked(int row, int col) {
  // A fixed cell never becomes the current cell.
  if (row < 1 || col < m_fixedCols || !InRange(row, col)) return;
  m_row = row;
  m_col = col;
  if (Click) Click();
}

}  // namespace forms
