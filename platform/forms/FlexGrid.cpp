#include "platform/forms/FlexGrid.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/base/Text.h"
#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

const std::string kNoText;

std::unique_ptr<WidgetHandle> MakeGrid(Container& parent) {
  auto handle = std::make_unique<WidgetHandle>();
  auto* table = new QTableWidget(parent.ClientHandle().widget);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  handle->widget = table;
  return handle;
}

QTableWidget* TableOf(const WidgetHandle& handle) { return static_cast<QTableWidget*>(handle.widget.data()); }

}  // namespace

FlexGrid::FlexGrid(Container& parent) : Control(parent, MakeGrid(parent)) {
  SetCols(m_cols);
  QTableWidget* table = TableOf(Handle());
  QObject::connect(table, &QTableWidget::cellPressed, [this](int row, int col) {
    m_mouseRow = row;
    m_mouseCol = col;
  });
  QObject::connect(table, &QTableWidget::cellClicked, [this](int, int) {
    if (Click) Click();
  });
}

void FlexGrid::Clear() { SetRows(0); }

void FlexGrid::SetRows(int rows) {
  rows = std::max(rows, 0);
  m_cells.resize(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(m_cols)));
  TableOf(Handle())->setRowCount(rows);
  for (int r = 0; r < rows; ++r) ShowRow(r);
}

void FlexGrid::SetCols(int cols) {
  m_cols = std::max(cols, 1);
  for (auto& row : m_cells) row.resize(static_cast<size_t>(m_cols));
  m_colWidths.resize(static_cast<size_t>(m_cols), 0);
  m_centred.resize(static_cast<size_t>(m_cols), false);
  TableOf(Handle())->setColumnCount(m_cols);
  for (int c = 0; c < m_cols; ++c) {
    if (m_colWidths[static_cast<size_t>(c)] > 0) SetColWidth(c, m_colWidths[static_cast<size_t>(c)]);
  }
  for (int r = 0; r < Rows(); ++r) ShowRow(r);
}

void FlexGrid::SetFixedRows(int rows) {
  m_fixedRows = std::max(rows, 0);
  for (int r = 0; r < Rows(); ++r) ShowRow(r);
}

void FlexGrid::AddItem(const std::string& text) {
  std::vector<std::string> row(static_cast<size_t>(m_cols));
  const std::vector<std::string> parts = base::Split(text, '\t');
  for (size_t c = 0; c < parts.size() && c < row.size(); ++c) row[c] = parts[c];
  m_cells.push_back(std::move(row));
  TableOf(Handle())->setRowCount(Rows());
  ShowRow(Rows() - 1);
}

const std::string& FlexGrid::TextMatrix(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= m_cols) return kNoText;
  return m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
  if (row < 0 || row >= Rows() || col < 0 || col >= m_cols) return;
  m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
  ShowRow(row);
}

double FlexGrid::ColWidth(int col) const {
  return col >= 0 && col < m_cols ? m_colWidths[static_cast<size_t>(col)] : 0;
}

void FlexGrid::SetColWidth(int col, double width) {
  if (col < 0 || col >= m_cols) return;
  m_colWidths[static_cast<size_t>(col)] = width;
  TableOf(Handle())->setColumnWidth(col, Parent().ToPixelsX(width));
}

void FlexGrid::SetColCentred(int col) {
  if (col < 0 || col >= m_cols) return;
  m_centred[static_cast<size_t>(col)] = true;
  for (int r = 0; r < Rows(); ++r) ShowRow(r);
}

double FlexGrid::RowHeight() const {
  const int pixels = TableOf(Handle())->verticalHeader()->defaultSectionSize();
  const int unit = std::max(Parent().ToPixelsY(1000), 1);
  return pixels * 1000.0 / unit;
}

void FlexGrid::ClickCell(int row, int col) {
  m_mouseRow = row;
  m_mouseCol = col;
  if (Click) Click();
}

void FlexGrid::ShowRow(int row) {
  QTableWidget* table = TableOf(Handle());
  const bool fixed = row < m_fixedRows;
  for (int c = 0; c < m_cols; ++c) {
    QTableWidgetItem* item = table->item(row, c);
    if (item == nullptr) {
      item = new QTableWidgetItem;
      table->setItem(row, c, item);
    }
    item->setText(ToQt(m_cells[static_cast<size_t>(row)][static_cast<size_t>(c)]));
    item->setTextAlignment(m_centred[static_cast<size_t>(c)] ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    item->setBackground(fixed ? table->palette().button() : table->palette().base());
  }
}

}  // namespace forms
