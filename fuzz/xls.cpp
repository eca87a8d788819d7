// An .xls workbook opened, and each of its sheets read.
#include "FuzzInput.h"
#include "platform/spreadsheet/Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto workbook = spreadsheet::Workbook::Open(fuzzing::WriteInput(data, size, "book.xls"));
  if (!workbook) return 0;
  for (const std::string& name : workbook->SheetNames()) workbook->ReadSheet(name);
  return 0;
}
