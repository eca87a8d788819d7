#pragma once
// Reading workbooks (.xlsx and .xls) into tables of cell values. A sheet is read whole into
// memory, as the rectangle from its first cell to its last used cell, and then answers every
// cell from there.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace spreadsheet {

// Error: a spreadsheet error value ("#N/A", "#DIV/0!"), its text in CellValue::text.
enum class CellKind : uint8_t { Empty, Number, Text, Error };

// A cell as the workbook stores it; for a formula, the value it last computed; for a date or a
// time, its day serial (from 30 December 1899; an .xlsx of the 1904 system gives its own). Texts are in
// Windows-1252, as all text of the programs; text stays valid while its Sheet lives.
struct CellValue {
  CellKind kind = CellKind::Empty;
  double number = 0;
  std::string_view text;
};

// Bounds on what a workbook may make us hold, far above any Build File.
inline constexpr int64_t kMaxSheetCells = 10'000'000;  // the rectangle up to the last used cell
// The texts a sheet may hold, its shared ones included: their bytes and kTextOverhead for each.
inline constexpr int64_t kMaxWorkbookTexts = int64_t(16) << 20;
inline constexpr int64_t kTextOverhead = 32;
// The most rows and columns either format can address.
inline constexpr int64_t kMaxRows = 1'048'576;
inline constexpr int64_t kMaxColumns = 16'384;

// What a reader can use of a sheet, so that a sheet costs no more than that to read. A cell beyond
// `columns` is passed over unread, since a reader names the columns it reads, but its row counts
// in the used range; a cell with a value beyond `rows`, or a used range of more than `cells`,
// refuses the sheet as soon as it is met, since a reader reads down to the last used row and a
// shorter sheet would lose data unseen.
struct SheetBounds {
  int64_t rows = kMaxRows;
  int64_t columns = kMaxColumns;
  int64_t cells = kMaxSheetCells;
};

// How deep the elements of a workbook's XML part may nest.
inline constexpr int kMaxXmlDepth = 256;

// What the texts of a workbook cost against kMaxWorkbookTexts.
class TextBudget {
 public:
  // False, and for good, once the texts added come to more than the bound.
  bool Add(size_t bytes) {
    m_spent += static_cast<int64_t>(bytes) + kTextOverhead;
    return m_spent <= kMaxWorkbookTexts;
  }
  bool Exceeded() const { return m_spent > kMaxWorkbookTexts; }
  // What a text may still grow to before the bound is passed.
  int64_t Left() const { return kMaxWorkbookTexts - m_spent; }

 private:
  int64_t m_spent = 0;
};
// The message of a workbook whose texts pass the bound.
std::string TextBoundMessage();

enum class WorkbookError {
  NotFound,     // no such file
  Unreadable,   // the file cannot be opened for reading
  NotAWorkbook, // neither an .xlsx nor an .xls workbook
  Corrupt,      // a workbook whose parts cannot be read
  TooLarge,     // beyond the reader's SheetBounds or the texts' bound
  NoSuchSheet,
};

class Sheet {
 public:
  const std::string& Name() const { return m_name; }
  // The used range runs from row 1, column 1 to (LastRow, LastColumn), its rows counting the
  // columns passed over too; both 0 for an empty sheet.
  int LastRow() const { return m_lastRow; }
  int LastColumn() const { return m_lastColumn; }
  bool Contains(int64_t row, int64_t column) const {
    return row >= 1 && column >= 1 && row <= m_lastRow && column <= m_lastColumn;
  }
  // A cell of the used range, counted from 1; outside it, an empty value.
  CellValue Cell(int64_t row, int64_t column) const;

  class Builder;

 private:
  struct Stored {
    double number = 0;
    uint32_t text = 0;  // into m_texts
    CellKind kind = CellKind::Empty;
  };
  std::string m_name;
  int m_lastRow = 0, m_lastColumn = 0;
  std::vector<Stored> m_cells;  // row by row
  // Texts are numbered through the workbook's shared ones, which every sheet holds without a
  // copy, and on through the sheet's own.
  std::shared_ptr<const std::vector<std::string>> m_sharedTexts;
  std::vector<std::string> m_texts;
};

using SharedTexts = std::shared_ptr<const std::vector<std::string>>;

// A sheet made cell by cell, at (row, column) counted from 1, by the format readers or in memory.
class Sheet::Builder {
 public:
  // shared: the workbook's shared texts, which cells name by index.
  explicit Builder(std::string name, SharedTexts shared = {}, SheetBounds bounds = {});

  // The text's index; past the bound on texts it is kept empty and Finish gives TooLarge.
  uint32_t AddText(std::string text);
  // Extends the used range to (row, column) without a value: a cell that is formatted only, or one
  // passed over (its row only). Below the reader's rows it is passed over. False when the position
  // lies beyond the format's.
  bool Touch(int64_t row, int64_t column);
  // True when a cell at (row, column) would be passed over: the reader does not read its column.
  bool Skips(int64_t column) const { return column > m_bounds.columns; }
  // False beyond the bounds: the position, the reader's SheetBounds (BeyondBounds then says so) or
  // the texts' bound. A cell that Skips is passed over as Touch passes it.
  bool Set(int64_t row, int64_t column, CellKind kind, double number, uint32_t text = 0);
  // True once a cell went beyond the reader's SheetBounds; a reader stops there.
  bool BeyondBounds() const { return !m_beyond.empty(); }
  size_t TextCount() const { return m_shared + m_sheet.m_texts.size(); }
  // True once the texts have passed their bound; a reader stops there.
  bool TextsExceeded() const { return m_texts.Exceeded(); }
  // Room for the cells a sheet says it holds, so that a large one is not copied as it grows.
  void Expect(int64_t cells);
  // The sheet, laid out as its used range; TooLarge when that is beyond kMaxSheetCells or the
  // texts are beyond their bound.
  base::Result<Sheet, WorkbookError> Finish() &&;

 private:
  struct Entry {
    int32_t row, column;
    Stored value;
  };
  Sheet m_sheet;
  std::vector<Entry> m_entries;
  int64_t m_lastRow = 0, m_lastColumn = 0;
  size_t m_shared = 0;
  TextBudget m_texts;
  SheetBounds m_bounds;
  std::string m_beyond;  // what went beyond the bounds, for the message
};

class Workbook {
 public:
  // The format is told by the file's first bytes, not its name.
  static base::Result<Workbook, WorkbookError> Open(const std::string& path);
  ~Workbook();
  Workbook(Workbook&&) noexcept;
  Workbook& operator=(Workbook&&) noexcept;

  const std::vector<std::string>& SheetNames() const;
  // The most columns the file's format can hold: 256 for .xls, 16384 for .xlsx.
  int MaxColumns() const;
  // True when the workbook counts its date serials from 1 January 1904 (day 0) rather than from
  // the 1900 system's day 1, 1 January 1900.
  bool Date1904() const;
  // The sheet whose name matches, ignoring ASCII case, as far as the reader's bounds go. The
  // error's message says what failed.
  base::Result<Sheet, WorkbookError> ReadSheet(std::string_view name, const SheetBounds& bounds = {}) const;

  class Source;  // one per file format

 private:
  explicit Workbook(std::unique_ptr<Source> source);
  std::unique_ptr<Source> m_source;
};

}  // namespace spreadsheet
