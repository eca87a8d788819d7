// The volume-elevation tables of a grid of 1,000 columns by 150 layers in 10 branches: the volumes
// by branch and by ten segment ranges, each with the lines of its table.
#include <benchmark/benchmark.h>

#include <string>

#include "interface/viewer/VolumeTables.h"

namespace {

constexpr int kBranches = 10, kColumnsPerBranch = 100, kLayers = 150;

tez::ModelGrid Grid() {
  tez::ModelGrid g;
  g.NWB = 1;
  g.NBr = kBranches;
  g.NCol = g.IMX = kBranches * kColumnsPerBranch;
  g.NLay = g.KMX = kLayers;
  const auto n = static_cast<size_t>(g.NCol), layers = static_cast<size_t>(kLayers);
  g.US = g.DS = base::Array1<double>(static_cast<size_t>(kBranches), 0);
  g.DLX = base::Array1<double>(n, 800);
  g.HLay = base::Array1<double>(layers, 0.5);
  g.EBOT = base::Array1<double>(1, 100);
  g.CWidth.Resize(n, layers);
  for (size_t b = 1; b <= static_cast<size_t>(kBranches); ++b) {
    const size_t first = (b - 1) * kColumnsPerBranch + 2, last = b * kColumnsPerBranch - 1;
    g.US[b] = static_cast<double>(first);
    g.DS[b] = static_cast<double>(last);
    // Banks that narrow with depth, as a real reservoir's do.
    for (size_t i = first; i <= last; ++i) {
      for (size_t k = 2; k < layers; ++k) g.CWidth(i, k) = 400.0 - 2.5 * static_cast<double>(k);
    }
  }
  g.workWidths = g.CWidth;
  return g;
}

void BM_VolumeTableByBranch(benchmark::State& state) {
  const tez::ModelGrid g = Grid();
  for (auto _ : state) {
    auto lines = tez::BranchVolumeLines("bench", tez::ComputeBranchVolumes(g, g.workWidths));
    if (!lines.ok()) {
      state.SkipWithError("table failed");
      break;
    }
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_VolumeTableByBranch)->Unit(benchmark::kMillisecond);

void BM_VolumeTableByTenRanges(benchmark::State& state) {
  const tez::ModelGrid g = Grid();
  std::string ranges;
  for (int r = 0; r < 10; ++r) ranges += std::to_string(r * 100 + 1) + "-" + std::to_string(r * 100 + 100) + " ";
  for (auto _ : state) {
    auto volumes = tez::ComputeRangeVolumes(g, g.workWidths, ranges);
    if (!volumes.ok()) {
      state.SkipWithError("ranges refused");
      break;
    }
    auto lines = tez::RangeVolumeLines("bench", volumes.value());
    if (!lines.ok()) {
      state.SkipWithError("table failed");
      break;
    }
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_VolumeTableByTenRanges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
