#pragma once
// The curves of a plot window's side file ("windowN.tmp") laid out for a spreadsheet: one block
// of columns per curve or block of field observations, its title in row 1 and its points below.
#include <string>
#include <vector>

#include "platform/spreadsheet/WorkbookWriter.h"

namespace vesk {

struct ExportCell {
  int row = 0, column = 0;  // from 1
  std::string text;
  bool number = false;  // the text is a number and goes into a numeric cell
};

struct ColumnWidth {
  int column = 0;
  double characters = 0;
};

struct CurveBlockSheet {
  std::vector<ExportCell> cells;
  std::vector<ColumnWidth> widths;
};

// A line beginning "---" starts a block; one not beginning "---Field" is followed by the block's
// title, a "---Field" line is its own title. Each block starts right after the widest point line
// of the block before; lines before the first block start form a block without a title.
CurveBlockSheet CurveBlockCells(const std::vector<std::string>& lines);

// The rows the sheet takes: the row of its lowest cell.
int SheetRows(const CurveBlockSheet& sheet);
// A cell written to the stream, a number text into a numeric cell so the spreadsheet can compute
// with it.
void WriteCell(spreadsheet::SheetStream& stream, const ExportCell& cell);
// The sheet's column widths, then its cells row after row, as a stream takes them: the blocks lie
// side by side, so each row has cells of every block.
void WriteSheet(CurveBlockSheet sheet, spreadsheet::SheetStream& stream);

}  // namespace vesk
