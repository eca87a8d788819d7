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

#include "interface/backcalc/BackCalcWorkbook.h"
#include "platform/system/Process.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;

double Median(std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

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
  std::vector<double> ours, theirs;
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
  const std::string readAll =
      "import openpyxl,sys\n"
      "wb=openpyxl.load_workbook(sys.argv[1],read_only=True)\n"
      "n=sum(1 for s in ('Vol(H)','Igage(t)','O(t)','H(t)') for r in wb[s].iter_rows(values_only=True))\n";
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point start = Clock::now();
    sys::StartProgram({"/usr/bin/python3", "-c", readAll, workbook}, {sys::StartWait::Wait, "", {}});
    theirs.push_back(Seconds(start));
  }
  std::printf("back-calculation of ten hourly years (%zu table lines): %.3f s median of %d\n", lines, Median(ours),
              kRuns);
  std::printf("openpyxl reading the same four sheets:                  %.3f s median of %d\n", Median(theirs), kRuns);
  std::filesystem::remove_all(folder);
  return 0;
}
