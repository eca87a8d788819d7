// Writing one million point lines of a profile (value, elevation) to a plot side file, beside
// the same numbers written by a plain fprintf("%.7g") loop into a file of its own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "postprocessor/portfolio/PlotSideFileWriter.h"

namespace {

constexpr int kLines = 1000000;

struct PointValues {
  std::vector<float> x, y;
};

// Values such as profiles hold: a few digits before the point, a fraction of several digits, some
// below 1 and some negative.
const PointValues& Values() {
  static const PointValues values = [] {
    PointValues v;
    v.x.reserve(kLines);
    v.y.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
      v.x.push_back(static_cast<float>((i % 2000) * 0.0137 - 3.5));
      v.y.push_back(static_cast<float>(130.0 - (i % 97) * 0.731));
    }
    return v;
  }();
  return values;
}

std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))).string();
}

void BM_SideFileWriter(benchmark::State& state) {
  const PointValues& v = Values();
  const std::string path = TempPath("bench_side_file_");
  for (auto _ : state) {
    vesk::PlotSideFileWriter writer;
    writer.Open(path);
    for (int i = 0; i < kLines; ++i) writer.Point({v.x[i], v.y[i]});
    writer.Close();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  std::filesystem::remove(path);
}
BENCHMARK(BM_SideFileWriter)->Unit(benchmark::kMillisecond);

void BM_FprintfLoop(benchmark::State& state) {
  const PointValues& v = Values();
  const std::string path = TempPath("bench_side_fprintf_");
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    for (int i = 0; i < kLines; ++i) std::fprintf(file, "%.7g %.7g\r\n", v.x[i], v.y[i]);
    std::fclose(file);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  std::filesystem::remove(path);
}
BENCHMARK(BM_FprintfLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
