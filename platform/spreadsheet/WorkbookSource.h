#pragma once
// What each workbook format gives the common code: its sheet names and, on request, one sheet's
// cells, made through a Sheet::Builder. Private to the spreadsheet layer.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/spreadsheet/Workbook.h"

namespace spreadsheet {

using SheetRead = base::Result<Sheet, WorkbookError>;
using OpenError = base::Error<WorkbookError>;

class Workbook::Source {
 public:
  virtual ~Source() = default;
  const std::vector<std::string>& SheetNames() const { return m_sheetNames; }
  virtual int MaxColumns() const = 0;
  bool Date1904() const { return m_date1904; }
  // index counts from 0 in SheetNames() order.
  virtual SheetRead ReadSheet(size_t index, const SheetBounds& bounds) const = 0;

 protected:
  std::vector<std::string> m_sheetNames;
  bool m_date1904 = false;
};

// The two formats; on failure a null source and the error filled in.
std::unique_ptr<Workbook::Source> OpenXlsx(const std::string& path, OpenError& error);
std::unique_ptr<Workbook::Source> OpenXls(const std::string& path, OpenError& error);

// A formula's last result in an .xls sheet, at row and column counted from 0.
struct XlsFormulaResult {
  uint32_t row, column;
  CellKind kind;
  double number;
  std::string text;
};
// The results by sheet name; false when the workbook stream cannot be found.
bool ReadXlsFormulaResults(const std::string& path, std::map<std::string, std::vector<XlsFormulaResult>>& bySheet);

SheetRead SheetError(WorkbookError kind, std::string message);

// Limits that no real .xls workbook meets, for the child that reads one, so that a file that sends
// the library into a loop or an endless allocation ends the child soon: kChildCpuSeconds of
// processor time, and kChildAddressSpace beyond the address space the child starts with (so that
// the sanitizers' reservations, inherited at the fork, do not count against it).
inline constexpr int kChildCpuSeconds = 10;
inline constexpr int64_t kChildAddressSpace = int64_t(1) << 30;
void LimitXlsReadingChild();

}  // namespace spreadsheet
