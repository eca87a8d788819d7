// Build IC of 50 stations of 200 samples each: the "BuildIC" sheet read into the tables and the
// all-segments profile file of a 1000-segment, 100-layer model written, timed over five runs
// beside openpyxl reading the same workbook (python3-openpyxl, when it is installed).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/OpenpyxlPeer.h"
#include "interface/buildic/BuildIcReader.h"
#include "interface/buildic/IcProfileFile.h"
#include "platform/spreadsheet/WorkbookWriter.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Makes its own input in a temporary folder, then on each run reads the workbook into fresh tables
// and passes them, with a grid built once in memory, to the profile writer. Reading and writing
// share one middle time stamp, so the two spans meet without a gap. The workbook has to stay on
// disk until openpyxl has read it too, which is why the folder is removed last.
constexpr int kStations = 50, kSamples = 200, kSegments = 1000, kLayers = 100, kRuns = 5;
constexpr double kDay = 40000;

// Stations on every 20th segment; each profile opens with a row that starts its group.
bool WriteWorkbook(const std::string& path) {
  spreadsheet::WorkbookWriter book;
  const std::string s = "BuildIC";
  book.RenameSheet("Sheet1", s);
  for (int row = 2; row <= 9; ++row) book.SetNumber(s, row, 2, row - 1);
  book.SetNumber(s, 10, 2, kDay);
  for (int k = 1; k <= kStations; ++k) {
    book.SetText(s, 12 + k, 1, "S" + std::to_string(k));
    // Station k sits at segment 20k - 9: 11 for the first, 991 for the fiftieth, so all of them
    // fall inside the grid's 2 to 1001.
    book.SetNumber(s, 12 + k, 2, 1 + 20 * k - 10);
  }
  const int orderRow = 13 + kStations;
  book.SetNumber(s, orderRow, 5, 1);
  book.SetNumber(s, orderRow, 6, 2);
  // The row is advanced before each write, so row 64 stays blank and the first profile starts at
  // row 65.
  int row = orderRow + 1;
  for (int k = 1; k <= kStations; ++k) {
    // Runs to kSamples inclusive, 201 rows a station: the opening row plus the 200 samples that
    // main expects to be counted.
    for (int n = 0; n <= kSamples; ++n) {
      ++row;
      book.SetText(s, row, 1, "S" + std::to_string(k));
      book.SetNumber(s, row, 2, kDay);
      book.SetNumber(s, row, 3, 0.4);
      book.SetNumber(s, row, 4, n * 0.5);
      book.SetNumber(s, row, 5, 25 - n * 0.1);
      book.SetNumber(s, row, 6, 10 - n * 0.04);
    }
  }
  return book.Save(path).ok();
}

tez::ModelGrid Grid() {
  tez::ModelGrid g;
  g.NWB = g.NBr = 1;
  g.NCol = kSegments + 2;
  g.NLay = kLayers;
  const auto n = static_cast<size_t>(g.NCol), l = static_cast<size_t>(kLayers);
  g.US = base::Array1<double>(1, 2);
  g.DS = base::Array1<double>(1, kSegments + 1);
  g.BS = g.BE = base::Array1<double>(1, 1);
  g.EBOT = base::Array1<double>(1, 100);
  g.HLay = base::Array1<double>(l, 1);
  g.ELWS = base::Array1<double>(n, 197.3);
  g.CWidth.Resize(n, l);
  // Only columns 2 to 1001 and layers 2 to 99 are given a width; the outermost column and layer on
  // each side are left out.
  for (size_t i = 2; i < n; ++i) {
    for (size_t k = 2; k < l; ++k) g.CWidth(i, k) = 100;
  }
  return g;
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("bench_buildic." + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string book = (folder / "buildic.xlsx").string(), lpr = (folder / "lpr.npt").string();
  if (!WriteWorkbook(book)) {
    std::fprintf(stderr, "cannot write %s\n", book.c_str());
    return 1;
  }
  const tez::ModelGrid grid = Grid();
  std::vector<double> read, written, whole;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    const tez::BuildIcRead tables = tez::ReadBuildICFIle3(book, grid.NCol);
    const auto between = Clock::now();
    const tez::Report<tez::RunError> report = tez::WriteIcProfileFile(lpr, grid, tables.data, true);
    // The last station is the one checked, because its count is 200 only if the reader got through
    // the rows of the whole sheet.
    if (!tables.report.ok() || !report.ok() || tables.data.profileDepthCount[kStations] != kSamples) {
      std::fprintf(stderr, "Build IC failed\n");
      return 1;
    }
    read.push_back(std::chrono::duration<double>(between - start).count());
    written.push_back(std::chrono::duration<double>(Clock::now() - between).count());
    // Timed from the start of the run rather than added up, and its median is taken separately, so
    // it need not equal the sum of the other two medians.
    whole.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::printf("Build IC of %d stations x %d samples: reading the workbook median %.3f s, the profile file of %d x %d "
              "median %.3f s, both median %.3f s over %d runs\n",
              kStations, kSamples, benchpeer::Median(read), kSegments, kLayers, benchpeer::Median(written),
              benchpeer::Median(whole), kRuns);

  const std::vector<double> peer = benchpeer::TimeOpenpyxlRead(book, {"BuildIC"}, kRuns);
  // An empty result means there is no peer to compare with; the line is left out and the run still
  // succeeds.
  if (!peer.empty()) std::printf("openpyxl reading that workbook: median %.3f s\n", benchpeer::Median(peer));
  fs::remove_all(folder);
  return 0;
}
