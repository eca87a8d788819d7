#pragma once
// New .xlsx workbooks of number and text cells addressed (row, column) from 1, as the spreadsheet
// counts them: built in memory and saved, or of one sheet streamed to the file row by row.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Result.h"

namespace spreadsheet {

// Its own name, so that a caller may read and write workbooks in one file.
enum class WorkbookWriteError { CannotWrite };

// The rows a sheet holds; the spreadsheet programs open no more.
inline constexpr int kSheetRows = 1'048'576;

class WorkbookWriter {
 public:
  // A workbook of one empty sheet, "Sheet1".
  WorkbookWriter();

  // Renames the sheet `from`; false when there is none of that name, or the new name is taken or
  // not a valid sheet name.
  bool RenameSheet(const std::string& from, const std::string& to);
  // Cells of the sheet of that name; rows and columns from 1. A cell written again takes the new
  // value. Nothing is written to a sheet that does not exist or outside the sheet's bounds.
  void SetNumber(const std::string& sheet, int row, int column, double value);
  void SetText(const std::string& sheet, int row, int column, const std::string& text);
  // The width of a column in characters.
  void SetColumnWidth(const std::string& sheet, int column, double characters);

  // Writes the workbook through base::ReplacementFile: a failed save leaves an earlier file whole,
  // a symbolic link is written through and a read-only file is kept and the save refused.
  base::Status<WorkbookWriteError> Save(const std::string& path) const;

 private:
  using Cell = std::variant<double, std::string>;
  struct Sheet {
    std::string name;
    std::map<std::pair<int, int>, Cell> cells;
    std::map<int, double> columnWidths;
  };
  Sheet* Find(const std::string& name);
  std::vector<Sheet> m_sheets;
};

// A workbook of one sheet written to its file as its rows come, in the spreadsheet library's
// constant-memory mode: only the row being filled is held, so the memory a sheet takes does not
// grow with its rows. Rows come in increasing order, the cells of a row in any order.
class SheetStream {
 public:
  // Starts the workbook beside path, its one sheet named sheetName.
  SheetStream(const std::string& path, const std::string& sheetName);
  // A workbook never finished is removed; the file at path stays as it was.
  ~SheetStream();
  SheetStream(const SheetStream&) = delete;
  SheetStream& operator=(const SheetStream&) = delete;

  // The width of a column in characters, set before the first cell.
  void SetColumnWidth(int column, double characters);
  // Nothing is written outside the sheet's bounds or to a row above the last one written.
  void SetNumber(int row, int column, double value);
  void SetText(int row, int column, const std::string& text);
  // Closes the workbook and puts it in place as WorkbookWriter::Save does; the first failure of the
  // start, a cell or the close, with nothing left behind.
  base::Status<WorkbookWriteError> Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace spreadsheet
