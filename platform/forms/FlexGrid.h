#pragma once
// A grid of Windows-1252 texts: row 0 is a fixed header row and the first FixedCols() columns are
// fixed, staying in view while the other columns scroll. Every cell keeps its own back colour.
// Rows and columns count from 0, the fixed ones included. Drawing can be held off while many cells
// change and is brought up to date when it is switched on again.
#include <cstdint>
#include <functional>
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

  int Rows() const { return static_cast<int>(m_cells.size()); }
  // At least 1, the header row; new rows are empty.
  void SetRows(int rows);
  int Cols() const { return m_cols; }
  void SetCols(int cols);
  int FixedCols() const { return m_fixedCols; }
  void SetFixedCols(int cols);
  // In the container's units.
  double ColWidth(int col) const;
  void SetColWidth(int col, double width);
  double RowHeight() const;

  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);
  // A new last row whose TAB-separated parts fill its cells from column 0 on.
  void AddItem(const std::string& tabbedRow);
  uint32_t CellBackColor(int row, int col) const;
  void SetCellBackColor(int row, int col, uint32_t color);

  bool Redraw() const { return m_redraw; }
  void SetRedraw(bool redraw);

  // The current cell: the one clicked last (a data cell).
  int Row() const { return m_row; }
  int Col() const { return m_col; }
  // The first scrolling column in view.
  int LeftCol() const;
  void SetLeftCol(int col);

  // Runs after the user clicked a cell outside the fixed row and columns, which is then the
  // current cell.
  std::function<void()> Click;
  // As a click by the user on the cell (row 1 or below).
  void UserClicked(int row, int col);

  struct Impl;

 private:
  struct Cell {
    std::string text;
    uint32_t color = kDefaultCellColor;
  };
  bool InRange(int row, int col) const { return row >= 0 && col >= 0 && row < Rows() && col < m_cols; }
  void Reshaped();

  std::vector<std::vector<Cell>> m_cells{1};
  std::vector<double> m_colWidths;
  int m_cols = 0, m_fixedCols = 0;
  int m_row = 0, m_col = 0;
  bool m_redraw = true;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace forms
