// The plan view of a model of 1,000 columns in 10 branches, each branch after the first flowing into
// the middle of the one before it: the whole drawing on a 600 x 600 picture (outlines chained and
// placed, extent, frame, legend, labels), and the segment pick of a click.
#include <benchmark/benchmark.h>

#include "interface/viewer/PlanView.h"
#include "platform/graphics/Surface.h"

namespace {

constexpr int kBranches = 10, kColumnsPerBranch = 100, kLayers = 30;
constexpr double pi = 3.1415926536;

tez::ModelGrid Grid() {
  tez::ModelGrid g;
  g.NWB = 1;
  g.NBr = kBranches;
  g.NCol = g.IMX = kBranches * kColumnsPerBranch;
  g.NLay = g.KMX = kLayers;
  const auto n = static_cast<size_t>(g.NCol), branches = static_cast<size_t>(kBranches);
  g.US = g.DS = g.UHS = g.DHS = base::Array1<double>(branches, 0);
  g.BS = base::Array1<double>(1, 1);
  g.BE = base::Array1<double>(1, kBranches);
  g.DLX = base::Array1<double>(n, 800);
  g.PHI0 = base::Array1<double>(n, 0);
  g.HLay = base::Array1<double>(static_cast<size_t>(kLayers), 1);
  g.EBOT = base::Array1<double>(1, 100);
  g.CWidth.Resize(n, static_cast<size_t>(kLayers));
  for (size_t b = 1; b <= branches; ++b) {
    // Boundary columns at either end of each branch.
    const size_t first = (b - 1) * kColumnsPerBranch + 2, last = b * kColumnsPerBranch - 1;
    g.US[b] = static_cast<double>(first);
    g.DS[b] = static_cast<double>(last);
    if (b > 1) g.DHS[b] = g.US[b - 1] + kColumnsPerBranch / 2.0;
    for (size_t i = first; i <= last; ++i) {
      g.PHI0[i] = 0.2 * static_cast<double>(b) + 0.002 * static_cast<double>(i - first);
      for (size_t k = 2; k < static_cast<size_t>(kLayers); ++k) g.CWidth(i, k) = 150;
    }
  }
  return g;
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
