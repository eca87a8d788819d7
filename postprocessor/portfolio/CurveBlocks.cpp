/*
 * Turns lines of text into cells with a row and column and writes them to a spreadsheet stream.
 * CurveBlockCells gathers the cells block by block; WriteSheet then reorders them by row and
 * passes each to WriteCell.
 */
#include "postprocessor/portfolio/CurveBlocks.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "postprocessor/portfolio/LineSplitters.h"

namespace vesk {

namespace {

constexpr double kMinimumTitleWidth = 10;

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

}  // namespace

CurveBlockSheet CurveBlockCells(const std::vector<std::string>& lines) {
  CurveBlockSheet sheet;
  int offset = 0, row = 1, width = 0;
  LineTokens tokens = MakeLineTokens();
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (StartsWith(line, "---")) {
      // The finished block moves the next one right by its widest line: after a first block of
      // two-token lines the next title goes into column 3.
      offset += width;
      row = 1;
      width = 0;
      std::string title = line;
      // Taking the title here with ++n keeps it from being split as a point line. A start line at
      // the very end has no successor and becomes its own title.
      if (!StartsWith(line, "---Field") && n + 1 < lines.size()) title = lines[++n];
      sheet.cells.push_back({1, offset + 1, title, false});
      sheet.widths.push_back({offset + 1, std::max(kMinimumTitleWidth, static_cast<double>(title.size()))});
    } else {
      std::string text = line;
      int count = 0;
      SplitOnBlanks(text, tokens, count);
      width = std::max(width, count);
      for (int i = 1; i <= count; ++i) {
        const std::string& token = tokens[static_cast<size_t>(i)];
        sheet.cells.push_back({row, offset + i, token, base::IsNumberText(token)});
      }
    }
    ++row;
  }
  return sheet;
}

int SheetRows(const CurveBlockSheet& sheet) {
  int rows = 0;
  for (const ExportCell& cell : sheet.cells) rows = std::max(rows, cell.row);
  return rows;
}

void WriteCell(spreadsheet::SheetStream& stream, const ExportCell& cell) {
  if (cell.number) {
    stream.SetNumber(cell.row, cell.column, base::ReadNumber(cell.text));
  } else {
    stream.SetText(cell.row, cell.column, cell.text);
  }
}

void WriteSheet(CurveBlockSheet sheet, spreadsheet::SheetStream& stream) {
  for (const ColumnWidth& width : sheet.widths) stream.SetColumnWidth(width.column, width.characters);
  // Cells were gathered from left to right, so a stable sort keeps the column order within each
  // row.
  std::stable_sort(sheet.cells.begin(), sheet.cells.end(),
                   [](const ExportCell& a, const ExportCell& b) { return a.row < b.row; });
  for (const ExportCell& cell : sheet.cells) WriteCell(stream, cell);
}

}  // namespace vesk
