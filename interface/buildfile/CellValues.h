#pragma once
// How tez takes the cells of its workbooks: as read, as an arithmetic value, as a leading number, as
// a whole number. A cell of the wrong kind fails where it is used, as a value of the wrong kind
// does anywhere in tez: by throwing CellFailure, which the workbook readers' entry points catch.
#include <cstdint>
#include <string>

#include "interface/modelfiles/RunError.h"
#include "platform/spreadsheet/Workbook.h"

namespace tez {

struct CellFailure {
  RunError error;
};

// How a workbook that cannot be read fails in tez: a missing sheet as error 9, as an index that
// names nothing.
RunError WorkbookRunError(const base::Error<spreadsheet::WorkbookError>& error);

// The value as a text: a text as it stands, a number in general form ("0.25", "-3", "12").
// An error value fails with 13.
std::string CellText(const spreadsheet::CellValue& cell);
// Missing: nothing but blanks. An error value fails with 13.
bool IsMissing(const spreadsheet::CellValue& cell);
// Missing gives 0, a number itself, a text that is one number as a whole that number; anything
// else fails with 13.
double ArithmeticValue(const spreadsheet::CellValue& cell);
// The number the text's leading characters spell ("12.5 m" gives 12.5, "abc" 0); missing gives 0.
double LeadingNumber(const spreadsheet::CellValue& cell);
// The arithmetic value rounded to a whole number, halves to even; outside the type fails with 6.
int16_t WholeNumber16(const spreadsheet::CellValue& cell);
int32_t WholeNumber32(const spreadsheet::CellValue& cell);

}  // namespace tez
