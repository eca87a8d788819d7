// Back Calculate Inflow's reading of its workbook: the bytes are the parts of the four worksheets
// "Vol(H)", "Igage(t)", "O(t)" and "H(t)", in that order, parted by form feeds (fewer parts, fewer
// worksheets). They are stored unpacked in a workbook made here, so that what the fuzzer changes
// reaches the sheet reader as it stands, and the workbook is read and balanced as the command does.
#include <algorithm>
#include <string_view>

#include "FuzzInput.h"
#include "interface/backcalc/BackCalcWorkbook.h"
#include "tests/support/SheetPartsWorkbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"Vol(H)", "Igage(t)", "O(t)", "H(t)"};
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::pair<std::string, std::string>> sheets;
  for (size_t start = 0; const char* name : kNames) {
    if (start > bytes.size()) break;
    const size_t end = std::min(bytes.find('\f', start), bytes.size());
    sheets.emplace_back(name, std::string(bytes.substr(start, end - start)));
    start = end + 1;
  }
  const std::string path = fuzzing::Path("backcalc.xlsx");
  if (!testsupport::WriteSheetPartsWorkbook(path, sheets, false)) return 0;
  auto workbook = spreadsheet::Workbook::Open(path);
  if (!workbook) return 0;
  std::string step;
  tez::BackCalcLines(workbook.value(), step);
  return 0;
}
