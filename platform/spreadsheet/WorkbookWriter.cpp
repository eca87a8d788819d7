/*
 * Two ways to write an .xlsx file through libxlsxwriter: WorkbookWriter gathers cells in maps and
 * replays them on Save, while SheetStream passes each cell to the library as it comes. Both let
 * the library write into the temporary of a base::ReplacementFile and commit it only after the
 * workbook has closed without error, so the target is not replaced by a half-written file.
 * Positions count from 1 up to the call into the library, which counts from 0, and texts go from
 * Windows-1252 to UTF-8 at the same point.
 */
#include "platform/spreadsheet/WorkbookWriter.h"

#include <xlsxwriter.h>

#include <optional>

#include "platform/base/ReplacementFile.h"
#include "platform/base/Text.h"

namespace spreadsheet {

namespace {

constexpr size_t kSheetNameMax = 31;

// Sheet names are in Windows-1252, one byte a character, so size() counts characters. An
// apostrophe is refused only at either end; "Bob's" passes.
bool ValidSheetName(const std::string& name) {
  if (name.empty() || name.size() > kSheetNameMax) return false;
  return name.find_first_of("[]:*?/\\") == std::string::npos && name.front() != '\'' && name.back() != '\'';
}

// Column-only callers pass row 1. The check also guards the later casts to the library's unsigned
// types, where 0 - 1 would wrap round.
bool InBounds(int row, int column) { return row >= 1 && row <= kSheetRows && column >= 1 && column <= LXW_COL_MAX; }

base::Error<WorkbookWriteError> CannotWrite(const std::string& path, const std::string& reason) {
  return {WorkbookWriteError::CannotWrite, "Cannot write the workbook " + path + ": " + reason, path};
}

// The library writes the workbook by name into the replacement file's temporary; a fault of the
// file itself (read-only, no folder, full disk) is told in the words every other save uses.
base::Status<WorkbookWriteError> Commit(base::ReplacementFile& file, const std::string& path) {
  const auto committed = file.Commit();
  // The message is passed on as it stands, without the prefix that CannotWrite adds.
  if (!committed) return base::Error<WorkbookWriteError>{WorkbookWriteError::CannotWrite, committed.error().message, path};
  return {};
}

}  // namespace

WorkbookWriter::WorkbookWriter() { m_sheets.push_back({"Sheet1", {}, {}}); }

// The match is exact, case included. The pointer leads into m_sheets and holds only until that
// vector changes.
WorkbookWriter::Sheet* WorkbookWriter::Find(const std::string& name) {
  for (Sheet& sheet : m_sheets) {
    if (sheet.name == name) return &sheet;
  }
  return nullptr;
}

bool WorkbookWriter::RenameSheet(const std::string& from, const std::string& to) {
  Sheet* sheet = Find(from);
  // Renaming a sheet to its present name succeeds: without the `to != from` test, Find would meet
  // the sheet itself and call the name taken.
  if (sheet == nullptr || !ValidSheetName(to) || (to != from && Find(to) != nullptr)) return false;
  sheet->name = to;
  return true;
}

void WorkbookWriter::SetNumber(const std::string& sheet, int row, int column, double value) {
  // The map's key orders cells by row, then column, whatever order they are set in, and Save walks
  // them so. Assigning to the variant also replaces a text by a number.
  if (Sheet* s = Find(sheet); s != nullptr && InBounds(row, column)) s->cells[{row, column}] = value;
}

void WorkbookWriter::SetText(const std::string& sheet, int row, int column, const std::string& text) {
  if (Sheet* s = Find(sheet); s != nullptr && InBounds(row, column)) s->cells[{row, column}] = text;
}

void WorkbookWriter::SetColumnWidth(const std::string& sheet, int column, double characters) {
  if (Sheet* s = Find(sheet); s != nullptr && InBounds(1, column)) s->columnWidths[column] = characters;
}

base::Status<WorkbookWriteError> WorkbookWriter::Save(const std::string& path) const {
  base::ReplacementFile file(path);
  // Without a temporary there is nothing to write into; Commit is called for the reason it gives.
  if (file.TemporaryPath().empty()) return Commit(file, path);
  lxw_workbook* workbook = workbook_new(file.TemporaryPath().c_str());
  if (workbook == nullptr) return CannotWrite(path, "the file cannot be created");
  for (const Sheet& sheet : m_sheets) {
    const std::string name = base::Win1252ToUtf8(sheet.name);
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.c_str());
    if (worksheet == nullptr) {
      // Closing also frees the library's workbook. Its result is dropped, as the save has already
      // failed and nothing is committed.
      workbook_close(workbook);
      return CannotWrite(path, "the sheet " + sheet.name + " cannot be added");
    }
    for (const auto& [column, width] : sheet.columnWidths) {
      // The library takes a first and a last column, so c is passed twice to set just one: column
      // 3 becomes 2 to 2.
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
  // The library assembles the file only now, so a disk fault shows here, and Commit must wait for
  // the result. The workbook is freed whether or not this succeeds.
  const lxw_error closed = workbook_close(workbook);
  if (closed != LXW_NO_ERROR) return CannotWrite(path, lxw_strerror(closed));
  return Commit(file, path);
}

// Holds the library's raw pointers and the replacement file of one stream. `workbook` is non-null
// only while it still has to be closed or freed, and `worksheet` is null whenever no cell can be
// written.
struct SheetStream::Impl {
  explicit Impl(const std::string& target) : path(target) { file.emplace(target); }
  std::string path;
  std::optional<base::ReplacementFile> file;  // gone once the workbook is finished or discarded
  lxw_workbook* workbook = nullptr;
  lxw_worksheet* worksheet = nullptr;
  int lastRow = 0;
  std::string failure;  // the first one

  // After a cell in row 5, another in row 5 is accepted in any column, but one in row 4 is
  // refused, because the library has already let that row go. Once a failure is recorded, no more
  // cells are taken.
  bool Writable(int row, int column) {
    if (worksheet == nullptr || !failure.empty() || !InBounds(row, column) || row < lastRow) return false;
    lastRow = row;
    return true;
  }
  void Check(lxw_error error) {
    if (error != LXW_NO_ERROR && failure.empty()) failure = lxw_strerror(error);
  }
  // Frees the workbook without writing it. Clearing the pointers lets it run again, as it does
  // when the destructor follows Finish.
  void Discard() {
    if (workbook != nullptr) lxw_workbook_free(workbook);
    workbook = nullptr;
    worksheet = nullptr;
    file.reset();
  }
  base::Status<WorkbookWriteError> Close() {
    // This comes first because without a temporary the constructor made no workbook, and there is
    // none to close.
    if (file->TemporaryPath().empty()) return Commit(*file, path);
    // The workbook stays open on this path, and the Discard that follows in Finish frees it.
    if (!failure.empty()) return CannotWrite(path, failure);
    const lxw_error closed = workbook_close(workbook);
    // workbook_close has freed it, even on an error; a pointer left here would make Discard free
    // it a second time.
    workbook = nullptr;
    worksheet = nullptr;
    if (closed != LXW_NO_ERROR) return CannotWrite(path, lxw_strerror(closed));
    return Commit(*file, path);
  }
};

// A constructor has no status to return, so a failed start is recorded and Finish reports it.
// Until then the setters do nothing, since `worksheet` is null.
SheetStream::SheetStream(const std::string& path, const std::string& sheetName) : m_impl(std::make_unique<Impl>(path)) {
  Impl& d = *m_impl;
  if (d.file->TemporaryPath().empty()) return;  // Finish tells why
  lxw_workbook_options options{};
  // In this mode the library writes a row out once a later one begins, which is why Writable
  // refuses to go back.
  options.constant_memory = LXW_TRUE;
  d.workbook = workbook_new_opt(d.file->TemporaryPath().c_str(), &options);
  if (d.workbook == nullptr) {
    d.failure = "the file cannot be created";
    return;
  }
  const std::string name = base::Win1252ToUtf8(sheetName);
  // The name is checked first, so a bad one and a refusal by the library end in the same message.
  d.worksheet = ValidSheetName(sheetName) ? workbook_add_worksheet(d.workbook, name.c_str()) : nullptr;
  if (d.worksheet == nullptr) d.failure = "the sheet " + sheetName + " cannot be added";
}

SheetStream::~SheetStream() { m_impl->Discard(); }

void SheetStream::SetColumnWidth(int column, double characters) {
  Impl& d = *m_impl;
  // Unlike the cell setters, this does not look at lastRow, so setting widths before the first
  // cell is left to the caller.
  if (d.worksheet == nullptr || !InBounds(1, column)) return;
  const auto c = static_cast<lxw_col_t>(column - 1);
  d.Check(worksheet_set_column(d.worksheet, c, c, characters, nullptr));
}

void SheetStream::SetNumber(int row, int column, double value) {
  Impl& d = *m_impl;
  if (!d.Writable(row, column)) return;
  d.Check(worksheet_write_number(d.worksheet, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1),
                                 value, nullptr));
}

void SheetStream::SetText(int row, int column, const std::string& text) {
  Impl& d = *m_impl;
  if (!d.Writable(row, column)) return;
  // The converted string is a temporary that lives until the call returns.
  d.Check(worksheet_write_string(d.worksheet, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1),
                                 base::Win1252ToUtf8(text).c_str(), nullptr));
}

base::Status<WorkbookWriteError> SheetStream::Finish() {
  Impl& d = *m_impl;
  // A second call ends here, since the first one reset the file; `path` is kept apart so that the
  // message can still name it.
  if (!d.file) return CannotWrite(d.path, "the workbook is already closed");
  auto finished = d.Close();
  // This runs after success and failure alike, once the status is held in `finished`, as it
  // destroys the file that Close worked on.
  d.Discard();
  return finished;
}

}  // namespace spreadsheet
