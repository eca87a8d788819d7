#pragma once
// What each workbook format gives the common code: its sheet names and, on request, one sheet's
// cells, made through a Sheet::Builder. Private to the spreadsheet layer.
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
  // index counts from 0 in SheetNames() order.
  virtual SheetRead ReadSheet(size_t index) const = 0;

 protected:
  std::vector<std::string> m_sheetNames;
};

// The two formats; on failure a null source and the error filled in.
std::unique_ptr<Workbook::Source> OpenXlsx(const std::string& path, OpenError& error);
std::unique_ptr<Workbook::Source> OpenXls(const std::string& path, OpenError& error);

SheetRead SheetError(WorkbookError kind, std::string message);

}  // namespace spreadsheet
