// The plan view of a model of 1,000 columns in 10 branches, each branch after the first flowing into
// the middle of the one before it: the whole drawing on a 600 x 600 picture (outlines chained and
// placed, extent, frame, legend, labels), and the segment pick of a click.
#include <benchmark/benchmark.h>

#include "bench/BranchedGrid.h"
#include "interface/viewer/PlanView.h"
#include "platform/graphics/Surface.h"

namespace {

constexpr int kBranches = 10, kColumnsPerBranch = 100, kLayers = 30;
constexpr double pi = 3.1415926536;

tez::ModelGrid Grid() {
  // Each branch after the first flows into the middle of the one before it, turning a little.
  return benchgrid::BranchedGrid(
      kBranches, kColumnsPerBranch, kLayers, 1,
      [](tez::ModelGrid& g, size_t b, size_t i) {
        const double first = g.US[b];
        if (b > 1) g.DHS[b] = g.US[b - 1] + kColumnsPerBranch / 2.0;
        g.PHI0[i] = 0.2 * static_cast<double>(b) + 0.002 * (static_cast<double>(i) - first);
      },
      [](size_t) { return 150.0; });
}

void BM_PlanView1000Columns10Branches(benchmark::State& state) {
  const tez::ModelGrid grid = Grid();
  auto surface = graphics::Surface::ForScreen(600, 600);
  tez::PlanExtent kept;
  for (auto _ : state) {
    auto outlines = tez::DrawPlanView(*surface, grid, {2, std::nullopt, false, pi}, kept);
    if (!outlines.ok()) {
      state.SkipWithError("drawing failed");
      break;
    }
    benchmark::DoNotOptimize(outlines);
  }
}
BENCHMARK(BM_PlanView1000Columns10Branches)->Unit(benchmark::kMillisecond);

void BM_PickSegment1000Columns(benchmark::State& state) {
  const tez::ModelGrid grid = Grid();
  const auto outlines = tez::LayOutPlanSegments(grid, 2, pi);
  double x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tez::NearestSegment(outlines.value(), grid.NCol, x, 1000));
    x += 10;
  }
}
BENCHMARK(BM_PickSegment1000Columns)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
