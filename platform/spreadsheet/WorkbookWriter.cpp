#include "platform/spreadsheet/WorkbookWriter.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/base/Text.h"

namespace spreadsheet {

namespace {

constexpr size_t kSheetNameMax = 31;

bool ValidSheetName(const std::string& name) {
  if (name.empty() || name.size() > kSheetNameMax) return false;
  return name.find_first_of("[]:*?/\\") == std::string::npos && name.front() != '\'' && name.back() != '\'';
}

bool InBounds(int row, int column) { return row >= 1 && row <= kSheetRows && column >= 1 && column <= LXW_COL_MAX; }

base::Error<WorkbookError> CannotWrite(const std::string& path, const std::string& reason) {
  return {WorkbookError::CannotWrite, "Cannot write the workbook " + path + ": " + reason, path};
}

}  // namespace

WorkbookWriter::WorkbookWriter() { m_sheets.push_back({"Sheet1", {}, {}}); }

WorkbookWriter::Sheet* WorkbookWriter::Find(const std::string& name) {
  for (Sheet& sheet : m_sheets) {
    if (sheet.name == name) return &sheet;
  }
  return nullptr;
}

bool WorkbookWriter::RenameSheet(const std::string& from, const std::string& to) {
  Sheet* sheet = Find(from);
  if (sheet == nullptr || !ValidSheetName(to) || (to != from && Find(to) != nullptr)) return false;
  sheet->name = to;
  return true;
}

void WorkbookWriter::SetNumber(const std::string& sheet, int row, int column, double value) {
  if (Sheet* s = Find(sheet); s != nullptr && InBounds(row, column)) s->cells[{row, column}] = value;
}

void WorkbookWriter::SetText(const std::string& sheet, int row, int column, const std::string& text) {
  if (Sheet* s = Find(sheet); s != nullptr && InBounds(row, column)) s->cells[{row, column}] = text;
}

void WorkbookWriter::SetColumnWidth(const std::string& sheet, int column, double characters) {
  if (Sheet* s = Find(sheet); s != nullptr && InBounds(1, column)) s->columnWidths[column] = characters;
}

base::Status<WorkbookError> WorkbookWriter::Save(const std::string& path) const {
  const std::string temporary = path + ".part";
  lxw_workbook* workbook = workbook_new(temporary.c_str());
  if (workbook == nullptr) return CannotWrite(path, "the file cannot be created");
  for (const Sheet& sheet : m_sheets) {
    const std::string name = base::Win1252ToUtf8(sheet.name);
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.c_str());
    if (worksheet == nullptr) {
      workbook_close(workbook);
      std::remove(temporary.c_str());
      return CannotWrite(path, "the sheet " + sheet.name + " cannot be added");
    }
    for (const auto& [column, width] : sheet.columnWidths) {
      const auto c = static_cast<lxw_col_t>(column - 1);
      worksheet_set_column(worksheet, c, c, width, nullptr);
    }
    for (const auto& [at, cell] : sheet.cells) {
      const auto row = static_cast<lxw_row_t>(at.first - 1);
      const auto column = static_cast<lxw_col_t>(at.second - 1);
      if (const double* number = std::get_if<double>(&cell)) {
        worksheet_write_number(worksheet, row, column, *number, nullptr);
      } else {
        worksheet_write_string(worksheet, row, column, base::Win1252ToUtf8(std::get<std::string>(cell)).c_str(), nullptr);
      }
    }
  }
  const lxw_error closed = workbook_close(workbook);
  if (closed != LXW_NO_ERROR) {
    std::remove(temporary.c_str());
    return CannotWrite(path, lxw_strerror(closed));
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::remove(temporary.c_str());
    return CannotWrite(path, error.message());
  }
  return {};
}

}  // namespace spreadsheet
