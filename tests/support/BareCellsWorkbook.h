#pragma once
// A workbook of one sheet of rows x columns cells with neither row nor cell
// references, each the number 1 or the one shared text "a", made at run time: it
// compresses to well under a megabyte for a million rows of ten cells, the shape of a small file
// that asks a reader for far more cells than it needs. The test links libzip.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/CostOf.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SheetPartsWorkbook.h"

namespace testsupport {

inline bool WriteBareCellsWorkbook(const std::string& path, const std::string& sheetName, int rows, int columns,
                                   bool sharedText) {
  std::string row = "<row>";
  for (int c = 0; c < columns; ++c) row += sharedText ? R"(<c t="s"><v>0</v></c>)" : "<c><v>1</v></c>";
  row += "</row>";
  std::string sheet = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
  sheet.reserve(sheet.size() + row.size() * size_t(rows) + 64);
  for (int r = 0; r < rows; ++r) sheet += row;
  sheet += "</sheetData></worksheet>";
  return WriteSheetPartsWorkbook(path, {{sheetName, sheet}}, true);
}

// Expects `read` (true when it gave what the workbook at the path should give) to cost no more for
// a workbook under a megabyte of 990,000 rows of ten cells, of numbers and of shared texts, than
// for one of the rows and columns the reader needs, and under 512 MB. (The bound of a second holds
// for the program's build: the sanitizers of the tests' build take far longer over each of the
// XML reader's allocations.)
inline void ExpectAMillionBareRowsCostWhatIsNeeded(
    const std::string& sheetName, int neededRows, int neededColumns,
    const std::function<bool(const std::string& path, int rows, int columns)>& read) {
  ScratchFolder folder;
  for (const bool sharedText : {false, true}) {
    SCOPED_TRACE(sharedText ? "shared texts" : "numbers");
    auto cost = [&](int rows, int columns) {
      const std::string path = folder.File(std::to_string(rows) + "x" + std::to_string(columns) +
                                           (sharedText ? "texts.xlsx" : "numbers.xlsx"));
      EXPECT_TRUE(WriteBareCellsWorkbook(path, sheetName, rows, columns, sharedText));
      EXPECT_LT(std::filesystem::file_size(path), 1u << 20);
      return CostOf([&] { return read(path, rows, columns); });
    };
    const Cost needed = cost(neededRows, neededColumns), large = cost(990'000, 10);
    ASSERT_TRUE(needed.finished);
    ASSERT_TRUE(large.finished);
    EXPECT_LT(large.cpuSeconds, 1.5 * needed.cpuSeconds + 0.25);
    EXPECT_LT(large.peakBytes, int64_t(512) << 20);
  }
}

}  // namespace testsupport
