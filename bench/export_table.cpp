// The Export command's table of a Time Series window: ten curves of ten years at 15 minutes
// (350,400 points each) written to "windowN.dat", beside the same bytes written in one go, as a
// copy with dd would.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/CurveTable.h"

namespace {

constexpr int kWindow = 3;
constexpr int kCurves = 10;
constexpr int32_t kPoints = 350400;

// Days of the year with fractions, and temperatures of a few digits, some negative.
const vesk::CurveStore& Store() {
  static const vesk::CurveStore store = [] {
    vesk::CurveStore s;
    for (int j = 1; j <= kCurves; ++j) {
      const int k = vesk::CurveNumber(kWindow, j);
      for (int32_t i = 0; i < kPoints; ++i)
        vesk::AppendCurvePoint(s, k, 1.0f + static_cast<float>(i) / 96.0f, static_cast<float>((i % 3000) * 0.0117 - 4.5 + j));
      s.curveSourceKey[kWindow][static_cast<size_t>(j)] = "run";
    }
    return s;
  }();
  return store;
}

std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))).string();
}

void BM_ExportTable(benchmark::State& state) {
  const vesk::CurveStore& store = Store();
  const std::string path = TempPath("bench_export_table_");
  for (auto _ : state) {
    const auto lines = vesk::CurveTableLines(store, kWindow, kCurves);
    if (!lines || !base::WriteLines(path, lines.value())) state.SkipWithError("the table was not written");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ExportTable)->Unit(benchmark::kMillisecond);

void BM_SameBytesInOneWrite(benchmark::State& state) {
  const auto lines = vesk::CurveTableLines(Store(), kWindow, kCurves);
  std::string bytes;
  for (const std::string& line : lines.value()) bytes += line + "\r\n";
  const std::string path = TempPath("bench_export_bytes_");
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SameBytesInOneWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
