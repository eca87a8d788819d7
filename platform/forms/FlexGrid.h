#pragma once
// A grid of Windows-1252 texts in rows and columns: rows added as TAB-separated texts, fixed
// (header) rows at the top, column widths in the container's units, and the cell under the
// pointer at a click.
#include <functional>
#include <string>
#include <vector>
#include "platform/forms/Control.h"

namespace forms {

class FlexGrid : public Control {
 public:
  explicit FlexGrid(Container& parent);

  // No rows; the columns stay.
  void Clear();
  int Rows() const { return static_cast<int>(m_cells.size()); }
  void SetRows(int rows);
  int Cols() const { return m_cols; }
  void SetCols(int cols);
  int FixedRows() const { return m_fixedRows; }
  void SetFixedRows(int rows);
  // A row at the end, its cells the TAB-separated parts of text from column 0.
  void AddItem(const std::string& text);
  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);
  double ColWidth(int col) const;
  void SetColWidth(int col, double width);
  // Texts of the column centred in their cells, across and up and down.
  void SetColCentred(int col);
  // The height of a row in the container's units.
  double RowHeight() const;
  int Col() const { return m_col; }
  void SetCol(int col) { m_col = col; }
  // The cell under the pointer at the last press; -1 outside the cells.
  int MouseRow() const { return m_mouseRow; }
  int MouseCol() const { return m_mouseCol; }

  // As a click of the user's on a cell: the cell under the pointer, then Click.
  void ClickCell(int row, int col);

  std::function<void()> Click;

 private:
  void ShowRow(int row);

  std::vector<std::vector<std::string>> m_cells;
  std::vector<double> m_colWidths;
  std::vector<bool> m_centred;
  int m_cols = 2, m_fixedRows = 1, m_col = 0, m_mouseRow = -1, m_mouseCol = -1;
};

}  // namespace forms
