/*
 * Converts worksheet cells to texts and numbers, and workbook errors to numbered ones. The numeric
 * conversions build on each other: IsMissing settles blanks and error values, ArithmeticValue and
 * LeadingNumber then take the number strictly or leniently, and the WholeNumber functions round
 * the strict value and refuse what does not fit.
 */
#include "interface/buildfile/CellValues.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace tez {

using spreadsheet::CellKind;
using spreadsheet::CellValue;

namespace {

void RefuseError(const CellValue& cell) {
  if (cell.kind == CellKind::Error) throw CellFailure{ErrTypeMismatch()};
}

}  // namespace

RunError WorkbookRunError(const base::Error<spreadsheet::WorkbookError>& error) {
  switch (error.kind) {
    case spreadsheet::WorkbookError::NotFound: return ErrFileNotFound();
    case spreadsheet::WorkbookError::Unreadable: return ErrPathAccess();
    case spreadsheet::WorkbookError::TooLarge: return ErrOutOfMemory(error.message);
    case spreadsheet::WorkbookError::NoSuchSheet: return ErrSubscript(error.message);
    case spreadsheet::WorkbookError::NotAWorkbook:
    case spreadsheet::WorkbookError::Corrupt: break;
  }
  return {1004, "The workbook cannot be read: " + error.message};
}

std::string CellText(const CellValue& cell) {
  RefuseError(cell);
  if (cell.kind != CellKind::Number) return std::string(cell.text);
  // A number joined into a text keeps its zero before the point.
  const std::string text = base::NumberTextTrimmed(cell.number);
  if (text.starts_with('.')) return "0" + text;
  // The sign is dropped and put back before the zero: "-.5" becomes "-0" followed by ".5".
  if (text.starts_with("-.")) return "-0" + text.substr(1);
  return text;
}

bool IsMissing(const CellValue& cell) {
  RefuseError(cell);
  return cell.kind == CellKind::Empty || (cell.kind == CellKind::Text && base::Trim(cell.text).empty());
}

double ArithmeticValue(const CellValue& cell) {
  // IsMissing throws for an error value, so none gets past this line.
  if (IsMissing(cell)) return 0;
  if (cell.kind == CellKind::Number) return cell.number;
  if (!base::IsNumberText(cell.text)) throw CellFailure{ErrTypeMismatch()};
  return base::ReadNumber(cell.text);
}

double LeadingNumber(const CellValue& cell) {
  if (IsMissing(cell)) return 0;
  return cell.kind == CellKind::Number ? cell.number : base::ReadNumber(cell.text);
}

int16_t WholeNumber16(const CellValue& cell) {
  int16_t value = 0;
  // Halves go to the even neighbour, 2.5 giving 2 and 3.5 giving 4; 40000 does not fit 16 bits and
  // fails.
  if (!base::ToInt16(ArithmeticValue(cell), value)) throw CellFailure{ErrOverflow()};
  return value;
}

int32_t WholeNumber32(const CellValue& cell) {
  int32_t value = 0;
  if (!base::ToInt32(ArithmeticValue(cell), value)) throw CellFailure{ErrOverflow()};
  return value;
}

}  // namespace tez
