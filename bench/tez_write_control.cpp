// Writing the control file of a new model of 1000 segments in 12 branches by 40 layers, with a
// year of daily inflows to fit the run period to. Target: under 20 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "interface/modelfiles/ControlFileWriter.h"

namespace {

constexpr int kBranches = 12;
constexpr int kColumns = 1000;
constexpr int kLayers = 40;

void BM_MakeZ2Edovire(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / ("tez_bench_con_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  {
    std::ofstream inflow(folder / "qin_br1.npt", std::ios::binary);
    inflow << "Benchmark inflow\r\n\r\n     JDAY     QIN\r\n";
    for (int day = 1; day <= 366; ++day) inflow << "   " << day << ".0    25.0\r\n";
  }
  // Branches of equal length, each with its two boundary columns; the last ends at an outlet,
  // the others join branch 1.
  tez::ModelGrid grid;
  grid.NBr = kBranches;
  grid.NCol = kColumns;
  grid.NLay = kLayers;
  for (auto* a : {&grid.US, &grid.DS, &grid.UHS, &grid.DHS, &grid.NLMIN}) a->Resize(kBranches);
  grid.CWidth.Resize(kColumns, kLayers);
  base::Array1<double> outletElev(kBranches, -9999.0);
  const int perBranch = kColumns / kBranches;
  for (int b = 1; b <= kBranches; ++b) {
    const size_t j = static_cast<size_t>(b);
    grid.US[j] = (b - 1) * perBranch + 2;
    grid.DS[j] = b * perBranch - 1;
    grid.DHS[j] = b == 1 || b == kBranches ? 0 : 3;
    grid.NLMIN[j] = 2;
    if (grid.DHS[j] == 0) outletElev[j] = 110.0 + b;
    for (int i = static_cast<int>(grid.US[j]); i <= grid.DS[j]; ++i) {
      for (int k = 2; k < kLayers; ++k) grid.CWidth(static_cast<size_t>(i), static_cast<size_t>(k)) = 100.0;
    }
  }
  tez::NewBuildValues values;
  values.header = {.elBot = 100.0, .buildTitle = "Benchmark reservoir", .UType = "SI", .initWse = 130.0,
                   .buildLat = "35.5", .buildLong = "-120.25"};
  values.form.txtIntakeCLElev = "110.";
  const std::string buildFile = (folder / "bench.xlsx").string();
  for (auto _ : state) {
    tez::ControlFileWrite write = tez::MakeZ2Edovire("v4.0", buildFile, grid, values, outletElev);
    if (!write.report) state.SkipWithError("the control file was not written");
    benchmark::DoNotOptimize(write.startDay);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MakeZ2Edovire)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
