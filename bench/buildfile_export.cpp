// The Build File export of a model of 1000 segments by 150 layers (150,300 width cells): the cells,
// BuildFile.txt and BuildFile.xlsx, timed over five runs beside openpyxl reading the workbook
// written (python3-openpyxl, when it is installed). Prints the figures.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/OpenpyxlPeer.h"
#include "interface/buildfile/BuildFileWriter.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The model is built once in memory, and each run then turns it into cells and writes the text and
// the workbook to the same two paths. The peer reads the workbook the last run left, so the folder
// is removed only after that.
constexpr int kSegments = 1000, kLayers = 150, kRuns = 5;

tez::ModelDescription Model() {
  tez::ModelDescription m;
  tez::ModelGrid& g = m.grid;
  g.NWB = 1;
  g.NBr = 1;
  g.NCol = g.IMX = kSegments + 2;
  g.NLay = g.KMX = kLayers;
  const auto n = static_cast<size_t>(g.NCol), l = static_cast<size_t>(kLayers);
  g.US = base::Array1<double>(1, 2);
  // With US at 2 and DS at 1001, columns 1 and 1002 are left as the branch's boundary columns.
  g.DS = base::Array1<double>(1, kSegments + 1);
  g.UHS = g.DHS = base::Array1<double>(1, 0);
  g.BS = base::Array1<double>(1, 1);
  g.EBOT = g.LAT = g.LONG = base::Array1<double>(1, 35.5);
  g.DLX = g.ELWS = g.PHI0 = base::Array1<double>(n);
  g.CWidth.Resize(n, l);
  g.HLay = base::Array1<double>(l, 1);
  for (size_t i = 1; i <= n; ++i) {
    g.DLX[i] = 500;
    g.ELWS[i] = 150;
    g.PHI0[i] = 1.57;
    // Only columns 2 to 1001 and layers 2 to 149 get a width; the boundary cells stay as Resize
    // left them. Column 10 in layer 5 gets 300.25 - 5 + 3 = 298.25, and the narrowest possible is
    // 151.25, so no active cell falls to zero.
    for (size_t k = 2; k < l && i >= 2 && i < n; ++k) g.CWidth(i, k) = 300.25 - static_cast<double>(k) + static_cast<double>(i % 7);
  }
  m.control.bathTitle = "benchmark reservoir";
  return m;
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("bench_buildfile_export." + std::to_string(getpid()));
  fs::create_directories(folder);
  const tez::ModelDescription model = Model();
  const std::string text = (folder / "BuildFile.txt").string(), book = (folder / "BuildFile.xlsx").string();
  std::vector<double> ours;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    const tez::BuildFileCells cells = tez::BuildFileRows(model, 1);
    // A failed text write skips the workbook, and either failure ends the benchmark before a time
    // is recorded.
    if (!tez::WriteBuildFileText(text, cells) || !tez::WriteBuildFileWorkbook(book, cells)) {
      std::fprintf(stderr, "the export failed\n");
      return 1;
    }
    ours.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::printf("export of %d x %d cells (text and workbook): median %.3f s, min %.3f s over %d runs\n", kSegments,
              kLayers, benchpeer::Median(ours), *std::min_element(ours.begin(), ours.end()), kRuns);

  const std::vector<double> peer = benchpeer::TimeOpenpyxlRead(book, {"BuildFile"}, kRuns);
  // Without openpyxl the list is empty, which Median cannot index, so the line is left out and the
  // exit code stays 0.
  if (!peer.empty()) std::printf("openpyxl reading that workbook: median %.3f s\n", benchpeer::Median(peer));
  fs::remove_all(folder);
  return 0;
}
