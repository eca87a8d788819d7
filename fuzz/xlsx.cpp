// An .xlsx workbook opened, and each of its sheets read whole and within narrow bounds.
#include "FuzzInput.h"
#include "platform/spreadsheet/Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto workbook = spreadsheet::Workbook::Open(fuzzing::WriteInput(data, size, "book.xlsx"));
  if (!workbook) return 0;
  for (const std::string& name : workbook->SheetNames()) {
    workbook->ReadSheet(name);
    // A reader's narrow bounds: columns passed over, rows and used ranges refused.
    workbook->ReadSheet(name, {20, 5, 60});
  }
  return 0;
}
