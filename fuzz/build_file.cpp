// The Build File's cells: the bytes make a sheet of numbers and texts, which the Build File
// reader takes as it takes a workbook's.
#include "FuzzInput.h"
#include "interface/buildfile/BuildFileReader.h"
#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  base::ScriptedPrompter prompter;
  // One line a row, cells between commas; a cell that reads as a number is one.
  spreadsheet::Sheet::Builder builder("BuildFile");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int64_t row = 1, column = 1;
  size_t start = 0;
  for (size_t i = 0; i <= text.size() && row <= 2000; ++i) {
    if (i < text.size() && text[i] != ',' && text[i] != '\n') continue;
    const std::string cell(text.substr(start, i - start));
    if (!cell.empty()) {
      if (base::IsNumberText(cell)) builder.Set(row, column, spreadsheet::CellKind::Number, base::ReadNumber(cell));
      else builder.Set(row, column, spreadsheet::CellKind::Text, 0, builder.AddText(cell));
    }
    ++column;
    if (i < text.size() && text[i] == '\n') ++row, column = 1;
    start = i + 1;
  }
  auto sheet = std::move(builder).Finish();
  if (sheet) tez::ReadBuildSheet(sheet.value(), 256, fuzzing::Path("build.xls"), tez::ModelDescription{});
  return 0;
}
