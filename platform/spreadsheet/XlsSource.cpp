// .xls: the binary workbook of the older format, read through FreeXL, which parses the whole file
// when it opens it, and the formulas' results, which FreeXL leaves out. Its sheets hold at most
// 65536 rows and 256 columns.
#include <freexl.h>

#include "platform/base/Text.h"
#include "platform/spreadsheet/WorkbookSource.h"

namespace spreadsheet {
namespace {

constexpr int kXlsMaxColumns = 256;

std::string FreeXlError(int code) {
  switch (code) {
    case FREEXL_INSUFFICIENT_MEMORY: return "not enough memory to read the .xls workbook";
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return "the file holds no .xls workbook";
    default: return "the .xls workbook cannot be read (FreeXL error " + std::to_string(code) + ")";
  }
}

class XlsSource final : public Workbook::Source {
 public:
  static std::unique_ptr<XlsSource> Open(const std::string& path, OpenError& error) {
    const void* handle = nullptr;
    const int code = freexl_open(path.c_str(), &handle);
    auto source = std::unique_ptr<XlsSource>(new XlsSource(handle));
    unsigned int sheets = 0;
    if (code != FREEXL_OK || freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
      error = {code == FREEXL_INSUFFICIENT_MEMORY ? WorkbookError::TooLarge : WorkbookError::Corrupt, FreeXlError(code), ""};
      return nullptr;
    }
    unsigned int dateMode = FREEXL_BIFF_DATEMODE_1900;
    if (freexl_get_info(handle, FREEXL_BIFF_DATEMODE, &dateMode) == FREEXL_OK) {
      source->m_date1904 = dateMode == FREEXL_BIFF_DATEMODE_1904;
    }
    for (unsigned int i = 0; i < sheets; ++i) {
      const char* name = nullptr;
      if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name) {
        error = {WorkbookError::Corrupt, "the name of sheet " + std::to_string(i + 1) + " cannot be read", ""};
        return nullptr;
      }
      source->m_sheetNames.push_back(base::Utf8ToWin1252(name));
    }
    // Without them a formula's cell reads as empty, as FreeXL gives it.
    ReadXlsFormulaResults(path, source->m_formulaResults);
    return source;
  }
  ~XlsSource() override {
    if (m_handle) freexl_close(m_handle);
  }

  int MaxColumns() const override { return kXlsMaxColumns; }

  SheetRead ReadSheet(size_t index) const override {
    const std::string& name = m_sheetNames[index];
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index)) != FREEXL_OK ||
        freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK) {
      return SheetError(WorkbookError::Corrupt, "sheet '" + name + "' cannot be read");
    }
    Sheet::Builder sheet(name, {});
    // The stored dimensions are the used range, formatted empty cells included.
    if (rows > 0 && columns > 0 && !sheet.Touch(rows, columns)) {
      return SheetError(WorkbookError::Corrupt, "sheet '" + name + "' has impossible dimensions");
    }
    if (static_cast<int64_t>(rows) * columns > kMaxSheetCells) return std::move(sheet).Finish();
    for (unsigned int r = 0; r < rows; ++r) {
      for (unsigned short c = 0; c < columns; ++c) {
        FreeXL_CellValue value;
        if (freexl_get_cell_value(m_handle, r, c, &value) != FREEXL_OK) {
          return SheetError(WorkbookError::Corrupt, "sheet '" + name + "' cannot be read at row " +
                                                        std::to_string(r + 1) + ", column " + std::to_string(c + 1));
        }
        const int64_t row = r + 1, column = c + 1;
        switch (value.type) {
          case FREEXL_CELL_INT: sheet.Set(row, column, CellKind::Number, value.value.int_value); break;
          case FREEXL_CELL_DOUBLE: sheet.Set(row, column, CellKind::Number, value.value.double_value); break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
          case FREEXL_CELL_TIME:
            sheet.Set(row, column, CellKind::Text, 0,
                      sheet.AddText(base::Utf8ToWin1252(value.value.text_value ? value.value.text_value : "")));
            break;
          default: break;
        }
      }
    }
    if (const auto results = m_formulaResults.find(name); results != m_formulaResults.end()) {
      for (const XlsFormulaResult& r : results->second) {
        const uint32_t text = r.kind == CellKind::Number ? 0 : sheet.AddText(r.text);
        sheet.Set(int64_t{r.row} + 1, int64_t{r.column} + 1, r.kind, r.number, text);
      }
    }
    return std::move(sheet).Finish();
  }

 private:
  explicit XlsSource(const void* handle) : m_handle(handle) {}
  const void* m_handle;
  std::map<std::string, std::vector<XlsFormulaResult>> m_formulaResults;
};

}  // namespace

std::unique_ptr<Workbook::Source> OpenXls(const std::string& path, OpenError& error) {
  return XlsSource::Open(path, error);
}

}  // namespace spreadsheet
