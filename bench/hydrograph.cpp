// The hydrograph panel of a 30-year hourly fixed-column hydrograph file (262,980 records, made
// once at $BENCH_HYDROGRAPH_FILE or /tmp/bench_hydrograph.npt), warm in the page cache: the
// driver's data phase and its panel phase, which read the file once each, then lay out the panel
// and draw the curve on a 1600 x 1000 window; beside its floor, `wc -l` of the same file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "postprocessor/driver/HydrographData.h"
#include "postprocessor/driver/HydrographPanel.h"
#include "postprocessor/state.h"
#include "tests/support/NullPlotWindow.h"

namespace {

using namespace vesk;

constexpr int kYears = 30;
constexpr long kRecords = static_cast<long>(kYears * 365.25 * 24);

std::string HydrographFile() {
  const char* path = std::getenv("BENCH_HYDROGRAPH_FILE");
  const std::string file = path != nullptr ? path : "/tmp/bench_hydrograph.npt";
  if (std::filesystem::exists(file)) return file;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return file;
  std::fputs("Hourly inflow, 30 years\r\n\r\n    JDAY       Q\r\n", out);
  for (long n = 0; n < kRecords; ++n) {
    const auto hour = static_cast<double>(n);
    const double day = 1 + hour / 24.0;
    const double flow = 120 + 80 * std::sin(day * 2 * 3.14159265 / 365.25) + 15 * std::sin(hour * 0.7);
    std::fprintf(out, "%8.3f%8.2f\r\n", day, flow);
  }
  std::fclose(out);
  return file;
}

void BM_HydrographPanel(benchmark::State& state) {
  forms::EnsureApplication();
  ResetProgramState();
  testsupport::NullPlotWindow window(1600, 1000);
  plotDevices.currentPlotForm = &window;
  programFlags.currentWindow = 1;
  PlotWindowSettings& s = portfolio.window[1];
  s.windowType = kAnimation;
  s.xMin = 0, s.xMax = 30, s.yMin = 0, s.yMax = 100;
  s.hydrographFlag = 1;
  s.hydrographType = 1;
  s.hydrographFile = HydrographFile();
  portfolio.itemCount = 1;
  portfolio.item[1].itemWindow = 1;
  portfolio.item[1].itemPlotType = kAnimation;
  portfolio.item[1].itemModelType = kPlotFileRun;
  DriverValues& v = driverState.values;
  v.mainItem = 1;
  v.plotLeft = -7.5, v.plotRight = 33, v.plotBottom = -190, v.plotTop = 120;
  driverState.dateAxisStartDate = {1990, 1, 1};
  driverState.dateAxisStartDay = 1;
  for (auto _ : state) {
    window.Canvas().SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);
    window.Canvas().Cls();
    base::ShowMessages(ReadHydrographData(1));
    base::ShowMessages(DrawHydrographPanel(1, 0));
    benchmark::DoNotOptimize(window.Canvas().Point(15, -100));
  }
  state.counters["records"] = static_cast<double>(kRecords);
  ResetProgramState();
}
BENCHMARK(BM_HydrographPanel)->Unit(benchmark::kMillisecond)->UseRealTime();

// wc -l started from its argument list, its output to /dev/null.
int CountLines(const std::string& file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string program = "wc", option = "-l", path = file;
  char* argv[] = {program.data(), option.data(), path.data(), nullptr};
  pid_t pid = 0;
  int status = -1;
  if (posix_spawnp(&pid, "wc", &actions, nullptr, argv, environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return status;
}

void BM_WcLines(benchmark::State& state) {
  const std::string file = HydrographFile();
  for (auto _ : state) benchmark::DoNotOptimize(CountLines(file));
}
BENCHMARK(BM_WcLines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
