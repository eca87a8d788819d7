// The volume-elevation tables of a grid of 1,000 columns by 150 layers in 10 branches: the volumes
// by branch and by ten segment ranges, each with the lines of its table.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BranchedGrid.h"
#include "interface/grid/VolumeTables.h"

namespace {

constexpr int kBranches = 10, kColumnsPerBranch = 100, kLayers = 150;

tez::ModelGrid Grid() {
  // Banks that narrow with depth, as a real reservoir's do.
  return benchgrid::BranchedGrid(
      kBranches, kColumnsPerBranch, kLayers, 0.5, [](tez::ModelGrid&, size_t, size_t) {},
      [](size_t k) { return 400.0 - 2.5 * static_cast<double>(k); });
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
