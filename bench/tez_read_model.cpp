// Opening a model of 1000 segments by 150 layers: the control file and its bathymetry file
// (about 17 000 lines) read into the model description. Target: under 50 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "interface/modelfiles/ControlFileReader.h"

namespace {

constexpr int kSegments = 1000;
constexpr int kLayers = 150;

std::string Fields(int count, double (*value)(int)) {
  std::string text;
  char field[32];
  for (int n = 1; n <= count; ++n) {
    std::snprintf(field, sizeof field, "%8.2f", value(n));
    text += field;
    if (n % 10 == 0 || n == count) text += "\r\n";
  }
  return text;
}

// One waterbody of one branch over segments 2..999, layers 2..149 active.
std::filesystem::path WriteModel() {
  auto folder = std::filesystem::temp_directory_path() / ("tez_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream control(folder / "w2_con.npt", std::ios::binary);
  control << "Benchmark model\r\n\r\nGRID         NWB     NBR     IMX     KMX\r\n"
          << "               1       1    " << kSegments << "     " << kLayers << "\r\n\r\n"
          << "TIME CON  TMSTRT   TMEND    YEAR\r\n             1.0   365.0    2010\r\n\r\n"
          << "BRANCH G      US      DS     UHS     DHS\r\nBR1            2     " << kSegments - 1
          << "       0       0\r\n\r\n"
          << "LOCATION     LAT    LONG    EBOT      BS      BE    JBDN\r\n"
          << "WB 1        35.0  -120.0   100.0       1       1       1\r\n\r\n"
          << "BTH FILE.....BTHFN\r\nWB 1    bth.npt\r\n";
  std::ofstream bth(folder / "bth.npt", std::ios::binary);
  bth << "Benchmark bathymetry\r\n";
  for (const char* block : {"DLX", "ELWS", "PHI0", "FRIC"}) {
    bth << "\r\n" << block << "\r\n" << Fields(kSegments, [](int i) { return 100.0 + i; });
  }
  bth << "\r\nH\r\n" << Fields(kLayers, [](int) { return 0.5; });
  for (int i = 1; i <= kSegments; ++i) {
    bth << "\r\nSEGMENT\r\n" << Fields(kLayers, [](int k) { return k == 1 || k == kLayers ? 0.0 : 50.0 + k; });
  }
  return folder;
}

void BM_ReadW2Con(benchmark::State& state) {
  const std::filesystem::path folder = WriteModel();
  tez::ModelDescription model;
  model.control.controlFilePath = (folder / "w2_con.npt").string();
  // As opening does it: the read starts from a copy of the model open before, read last time.
  for (auto _ : state) {
    tez::W2ConRead read = tez::ReadW2Con(model, "viewbath");
    if (!read.report) state.SkipWithError("the model did not read");
    benchmark::DoNotOptimize(read.model.grid.CWidth(500, 75));
    model = std::move(read.model);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadW2Con)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
