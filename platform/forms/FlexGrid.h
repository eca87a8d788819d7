#pragma once
// A grid of Windows-1252 texts in rows and columns: rows added as TAB-separated texts, a fixed
// (header) row at the top and fixed columns at the left that stay in view while the rest
// scrolls, column widths in the container's units, a back colour for every cell, and the cell
// under the pointer at a click. Rows and columns count from 0, the fixed ones included. Drawing
// can be held off while many cells change and is brought up to date when switched on again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace forms {

class FlexGrid : public Control {
 public:
  // The back colour of a cell whose colour was never set.
  static constexpr uint32_t kDefaultCellColor = 0xFFFFFF;

  explicit FlexGrid(Container& parent);
  ~FlexGrid() override;

  // No rows; the columns stay.
  void Clear();
  int Rows() const { return static_cast<int>(m_cells.size()); }
  void SetRows(int rows);
  int Cols() const { return m_cols; }
  void SetCols(int cols);
  // 0 or 1: the grids of the programs have at most one header row.
  int FixedRows() const { return m_fixedRows; }
  void SetFixedRows(int rows);
  int FixedCols() const { return m_fixedCols; }
  void SetFixedCols(int cols);
  // A row at the end, its cells the TAB-separated parts of text from column 0.
  void AddItem(const std::string& text);
  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);
  uint32_t CellBackColor(int row, int col) const;
  void SetCellBackColor(int row, int col, uint32_t color);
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
  bool Redraw() const { return m_redraw; }
  void SetRedraw(bool redraw);
  // The first scrolling column in view.
  int LeftCol() const;
  void SetLeftCol(int col);

  // As a click of the user's on a cell: the cell under the pointer, then Click.
  void ClickCell(int row, int col);

  std::function<void()> Click;

  struct Impl;

 protected:
  void SizeOrFontChanged() override;

 private:
  struct Cell {
    std::string text;
    uint32_t color = kDefaultCellColor;
  };
  bool InRange(int row, int col) const { return row >= 0 && col >= 0 && row < Rows() && col < m_cols; }
  // Brings the toolkit's view up to date after a change of rows, columns or widths.
  void Reshaped();
  void CellChanged(int row, int col);

  std::vector<std::vector<Cell>> m_cells;
  std::vector<double> m_colWidths;
  std::vector<bool> m_centred;
  int m_cols = 2, m_fixedRows = 1, m_fixedCols = 0, m_col = 0, m_mouseRow = -1, m_mouseCol = -1;
  bool m_redraw = true;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace forms
