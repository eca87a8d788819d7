/*
 * Opening a workbook tells its format from the first bytes and hands the path to the matching
 * reader, whose Source then answers every later question. Reading a sheet turns its name into an
 * index, and that Source fills a Builder cell by cell. The Builder keeps the cells as a list in
 * the order they come, together with the furthest row and column met, and Finish lays them out as
 * one dense rectangle that Cell indexes directly. A passed bound is remembered in the Builder, so
 * Finish reports it even when the reader ignored the refused calls.
 */
#include "platform/spreadsheet/Workbook.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "platform/base/Text.h"
#include "platform/spreadsheet/WorkbookSource.h"

namespace spreadsheet {
namespace {

enum class Format { Xlsx, Xls, Other };

// `readable` separates a file that cannot be opened from one of another format, since both return
// Other. A short file sets the stream's fail state, so the tests go by gcount rather than by the
// stream.
Format Sniff(const std::string& path, bool& readable) {
  std::ifstream file(path, std::ios::binary);
  readable = file.is_open();
  std::array<unsigned char, 8> head{};
  file.read(reinterpret_cast<char*>(head.data()), head.size());
  // This is the signature of a ZIP archive, so Xlsx here only chooses the reader; whether the
  // archive holds a workbook is still to be found out.
  if (file.gcount() >= 4 && head[0] == 'P' && head[1] == 'K' && head[2] == 3 && head[3] == 4) return Format::Xlsx;
  constexpr std::array<unsigned char, 8> kCompoundFile{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (file.gcount() == 8 && head == kCompoundFile) return Format::Xls;
  return Format::Other;
}

}  // namespace

std::string TextBoundMessage() {
  return "the texts of the workbook are beyond the " + std::to_string(kMaxWorkbookTexts >> 20) +
         " MB that can be read";
}

// `where` stays empty because no path is known at this level; Open fills it in for its own errors.
SheetRead SheetError(WorkbookError kind, std::string message) {
  return base::Error<WorkbookError>{kind, std::move(message), ""};
}

// The text of the result is a view into the sheet's own or shared strings, not a copy.
CellValue Sheet::Cell(int64_t row, int64_t column) const {
  if (!Contains(row, column)) return {};
  // Row by row from 1: with 5 columns, row 3, column 2 is at 2 * 5 + 1 = 11. Contains has already
  // kept the position inside the rectangle.
  const Stored& s = m_cells[static_cast<size_t>((row - 1) * m_lastColumn + (column - 1))];
  CellValue value{s.kind, s.number, {}};
  if (s.kind == CellKind::Text || s.kind == CellKind::Error) {
    const size_t shared = m_sharedTexts ? m_sharedTexts->size() : 0;
    // One number runs through both lists: with 10 shared texts, 9 is the last shared one and 12 is
    // m_texts[2]. The index is not checked here, so it must be a shared index or one that AddText
    // returned.
    value.text = s.text < shared ? (*m_sharedTexts)[s.text] : m_texts[s.text - shared];
  }
  return value;
}

Sheet::Builder::Builder(std::string name, SharedTexts shared, SheetBounds bounds) : m_bounds(bounds) {
  // A caller may lower the bound on cells but not raise it: 20,000,000 becomes 10,000,000.
  m_bounds.cells = std::min(m_bounds.cells, kMaxSheetCells);
  m_sheet.m_name = std::move(name);
  if (shared) {
    m_shared = shared->size();
    // Shared texts count against this sheet's budget before it has any of its own. The result of
    // Add can be dropped, because the budget stays exceeded and Set and Finish ask it again.
    for (const std::string& text : *shared) m_texts.Add(text.size());
  }
  m_sheet.m_sharedTexts = std::move(shared);
}

uint32_t Sheet::Builder::AddText(std::string text) {
  // A refused text is still stored, but empty, so that the numbering goes on unbroken: with 10
  // shared texts and 2 own ones the next is 12, whether or not it fitted.
  if (!m_texts.Add(text.size())) text.clear();
  m_sheet.m_texts.push_back(std::move(text));
  return static_cast<uint32_t>(TextCount() - 1);
}

bool Sheet::Builder::Touch(int64_t row, int64_t column) {
  if (row < 1 || column < 1 || row > kMaxRows || column > kMaxColumns) return false;
  // Below the rows read, a cell without a value loses nothing; a cell in a column passed over
  // still uses its row, since a reader reads down to the last used row.
  if (row > m_bounds.rows) return true;
  m_lastRow = std::max(m_lastRow, row);
  // With 4 columns read, a touch at row 9, column 7 raises the last row to 9 and leaves the last
  // column alone. The product with the cell bound is not tested here; a later Set or Finish does
  // that.
  if (!Skips(column)) m_lastColumn = std::max(m_lastColumn, column);
  return true;
}

bool Sheet::Builder::Set(int64_t row, int64_t column, CellKind kind, double number, uint32_t text) {
  // After the first refusal for a bound, every later cell is refused too, so m_beyond keeps the
  // message of the first one.
  if (row < 1 || column < 1 || row > kMaxRows || column > kMaxColumns || m_texts.Exceeded() || BeyondBounds()) return false;
  // This comes before the test of the row bound: a value in a column nobody reads must not refuse
  // the sheet, however far down it lies.
  if (Skips(column)) return Touch(row, column);
  const auto where = [&] { return "sheet '" + m_sheet.m_name + "' cannot be read: it "; };
  if (row > m_bounds.rows) {
    m_beyond = where() + "has a cell in row " + std::to_string(row) + ", beyond the " + std::to_string(m_bounds.rows) +
               " rows that can be read";
    return false;
  }
  // Both are raised before the test below, so that its message names the range that went too far.
  // For example, row 1,000,000 with column 11 makes 11,000,000 cells, over the default 10,000,000.
  m_lastRow = std::max(m_lastRow, row);
  m_lastColumn = std::max(m_lastColumn, column);
  // The used range only grows, and a cell given again is one more to hold: both are refused as
  // they pass the bound rather than at the end of the sheet.
  if (m_lastRow * m_lastColumn > m_bounds.cells || static_cast<int64_t>(m_entries.size()) >= m_bounds.cells) {
    m_beyond = where() + "reaches row " + std::to_string(m_lastRow) + ", column " + std::to_string(m_lastColumn) +
               ", beyond the " + std::to_string(m_bounds.cells) + " cells that can be read";
    return false;
  }
  // The casts lose nothing, since the position was checked against kMaxRows and kMaxColumns.
  m_entries.push_back({static_cast<int32_t>(row), static_cast<int32_t>(column), {number, text, kind}});
  return true;
}

void Sheet::Builder::Expect(int64_t cells) {
  // A hint from the file: a sheet that claims more than it holds gets no more than a modest start.
  constexpr int64_t kMostReserved = 1'000'000;
  // A count of zero or less is ignored; a negative one would become a huge size_t. A claim of
  // 5,000,000 reserves 1,000,000, and the list grows from there as needed.
  if (cells > 0) m_entries.reserve(static_cast<size_t>(std::min(cells, kMostReserved)));
}

SheetRead Sheet::Builder::Finish() && {
  if (m_texts.Exceeded()) return SheetError(WorkbookError::TooLarge, TextBoundMessage());
  if (BeyondBounds()) return SheetError(WorkbookError::TooLarge, m_beyond);
  // Set refuses such a range itself, but cells that were only touched can stretch it unchecked, so
  // it is tested again before the memory is taken.
  if (m_lastRow * m_lastColumn > m_bounds.cells) {
    return SheetError(WorkbookError::TooLarge,
                      "the used range of sheet '" + m_sheet.m_name + "' (" + std::to_string(m_lastRow) + " rows by " +
                          std::to_string(m_lastColumn) + " columns) is beyond the " + std::to_string(m_bounds.cells) +
                          " cells that can be read");
  }
  m_sheet.m_lastRow = static_cast<int>(m_lastRow);
  m_sheet.m_lastColumn = static_cast<int>(m_lastColumn);
  // Positions never set stay Empty. When only passed-over columns were used, the last column is 0
  // and the rectangle holds nothing, though LastRow still counts the rows.
  m_sheet.m_cells.assign(static_cast<size_t>(m_lastRow * m_lastColumn), Stored{});
  // A cell given twice keeps its last value, as the file's order has it.
  for (const Entry& e : m_entries) {
    m_sheet.m_cells[static_cast<size_t>((e.row - 1) * m_lastColumn + (e.column - 1))] = e.value;
  }
  m_entries.clear();
  return std::move(m_sheet);
}

Workbook::Workbook(std::unique_ptr<Source> source) : m_source(std::move(source)) {}
// These are defined here because unique_ptr needs the complete Source to destroy it, and
// Workbook.h only declares that class.
Workbook::~Workbook() = default;
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;

base::Result<Workbook, WorkbookError> Workbook::Open(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    if (!std::filesystem::exists(path, ec)) return base::Error<WorkbookError>{WorkbookError::NotFound, "file not found", path};
    return base::Error<WorkbookError>{WorkbookError::Unreadable, "not a file", path};
  }
  bool readable = false;
  const Format format = Sniff(path, readable);
  if (!readable) return base::Error<WorkbookError>{WorkbookError::Unreadable, "the file cannot be opened", path};
  // The error stands ready for the Other format, where no reader runs and the source stays null; a
  // reader that fails fills in its own.
  OpenError error{WorkbookError::NotAWorkbook, "the file is neither an .xlsx nor an .xls workbook", path};
  std::unique_ptr<Source> source;
  if (format == Format::Xlsx) source = OpenXlsx(path, error);
  if (format == Format::Xls) source = OpenXls(path, error);
  if (!source) {
    error.where = path;
    return error;
  }
  return Workbook(std::move(source));
}

const std::vector<std::string>& Workbook::SheetNames() const { return m_source->SheetNames(); }

int Workbook::MaxColumns() const { return m_source->MaxColumns(); }

bool Workbook::Date1904() const { return m_source->Date1904(); }

// The first name that matches wins, and its position is the index the Source expects.
base::Result<Sheet, WorkbookError> Workbook::ReadSheet(std::string_view name, const SheetBounds& bounds) const {
  const auto& names = m_source->SheetNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (base::EqualsNoCase(names[i], name)) return m_source->ReadSheet(i, bounds);
  }
  return SheetError(WorkbookError::NoSuchSheet, "the workbook has no sheet named '" + std::string(name) + "'");
}

}  // namespace spreadsheet
