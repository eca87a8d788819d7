// The back-calculation of ten years of hourly data (87,600 rows a sheet, the workbook written by
// openpyxl): opening the workbook, reading its four sheets and computing the table, timed beside
// openpyxl reading the same four sheets' cells (read-only mode, its fastest). Prints both figures.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/OpenpyxlPeer.h"
#include "interface/backcalc/BackCalcWorkbook.h"
#include "platform/system/Process.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int main() {
  char folderTemplate[] = "/tmp/bench-backcalc-XXXXXX";
  if (!mkdtemp(folderTemplate)) return 1;
  const std::string folder = folderTemplate, workbook = folder + "/decade.xlsx";
  if (sys::StartProgram({"/usr/bin/python3", BACKCALC_WORKBOOKS, "decade", workbook}, {sys::StartWait::Wait, "", {}})
          .exitCode != 0) {
    std::fprintf(stderr, "the workbook could not be written (python3-openpyxl, python3-numpy)\n");
    return 1;
  }
  std::vector<double> ours;
  size_t lines = 0;
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point start = Clock::now();
    auto book = spreadsheet::Workbook::Open(workbook);
    std::string step;
    tez::BackCalcResult<std::vector<std::string>> table = tez::BackCalcLines(book.value(), step);
    ours.push_back(Seconds(start));
    if (!table) {
      std::fprintf(stderr, "%s: %s\n", step.c_str(), table.error().message.c_str());
      return 1;
    }
    lines = table->size();
  }
  const std::vector<double> theirs =
      benchpeer::TimeOpenpyxlRead(workbook, {"Vol(H)", "Igage(t)", "O(t)", "H(t)"}, kRuns);
  std::printf("back-calculation of ten hourly years (%zu table lines): %.3f s median of %d\n", lines,
              benchpeer::Median(ours),
              kRuns);
  if (!theirs.empty())
    std::printf("openpyxl reading the same four sheets:                  %.3f s median of %d\n",
                benchpeer::Median(theirs), kRuns);
  std::filesystem::remove_all(folder);
  return 0;
}
