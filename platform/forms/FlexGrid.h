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
#include <utility>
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
  // The current cell's row: the cell that typed keys go to.
  int Row() const { return m_row; }
  // The other corner of the selection rectangle, which runs from the current cell.
  int RowSel() const { return m_rowSel; }
  int ColSel() const { return m_colSel; }
  // Whether the selection was last changed by a drag rather than by a press.
  bool Dragging() const { return m_dragging; }
  // The height of one row; a row never set has the default height of RowHeight.
  double RowHeightOf(int row) const;
  void SetRowHeight(int row, double height);
  // A row's height in pixels as shown: in the scrolling columns, and in the fixed ones.
  std::pair<int, int> ShownRowHeights(int row) const;
  // The cell under the pointer at the last press; -1 outside the cells.
  int MouseRow() const { return m_mouseRow; }
  int MouseCol() const { return m_mouseCol; }
  bool Redraw() const { return m_redraw; }
  void SetRedraw(bool redraw);
  // The first scrolling column in view.
  int LeftCol() const;
  void SetLeftCol(int col);

  // As a click of the user's on a cell: a scrolling cell becomes the current one (RowColChange
  // when it moves) and the whole selection (SelChange); then the cell under the pointer, and Click.
  void ClickCell(int row, int col);
  // As the user dragging the pointer from the current cell to this one: the selection's other
  // corner, then SelChange.
  void DragTo(int row, int col);
  // As a character typed by the user into the current cell: KeyPress with its code.
  void TypeKey(int keyAscii);

  std::function<void()> Click;
  std::function<void()> RowColChange;
  // The selection has changed: at a click, and again at every cell a drag passes.
  std::function<void()> SelChange;
  std::function<void(int keyAscii)> KeyPress;

  struct Impl;

 protected:
  void SizeOrFontChanged() override;

 private:
  struct Cell {
    std::string text;
    uint32_t color = kDefaultCellColor;
  };
  // The pointer pressed on a cell: a scrolling cell becomes the current one and the selection.
  void PressCell(int row, int col);
  // The pointer released on the cell it was pressed on: the cell under it, then Click.
  void ReleaseCell(int row, int col);
  bool InRange(int row, int col) const { return row >= 0 && col >= 0 && row < Rows() && col < m_cols; }
  // Brings the toolkit's view up to date after a change of rows, columns or widths.
  void Reshaped();
  void CellChanged(int row, int col);

  std::vector<std::vector<Cell>> m_cells;
  std::vector<double> m_colWidths;
  std::vector<bool> m_centred;
  std::vector<double> m_rowHeights;  // 0 for a row of the default height
  int m_cols = 2, m_fixedRows = 1, m_fixedCols = 0, m_col = 0, m_row = 0, m_rowSel = 0, m_colSel = 0, m_mouseRow = -1, m_mouseCol = -1;
  bool m_redraw = true, m_dragging = false;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace forms
