#pragma once
// A new workbook built in memory and saved as an .xlsx file: named sheets of number and text cells
// addressed (row, column) from 1, as the spreadsheet counts them.
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Result.h"

namespace spreadsheet {

enum class WorkbookError { CannotWrite };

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

  // Writes the workbook beside path and renames it over path, so a failed save leaves an earlier
  // file whole.
  base::Status<WorkbookError> Save(const std::string& path) const;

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

}  // namespace spreadsheet
