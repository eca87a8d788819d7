// One step of a running animation, as the portfolio window's timer takes it: the two records of
// the next output time read at their offsets, the section field built, the plot area wiped, the
// 20,000 cells of a 200 x 100 section painted on a 1600 x 1000 window, the overlays drawn again
// and the window shown. The run has 2 constituents and 2,000 outputs (about 1 GB, made once at
// $BENCH_ANIMATION_RUN or /tmp/bench_animation.w2p).
// - BM_AnimationStep/v/h: warm steps at vertical and horizontal smoothing v and h;
// - BM_AnimationColdPass/c: the 2,000 frames in turn, c = 1 with the file dropped from the page
//   cache first, beside BM_PreadLoop/c, a pread loop over the same byte ranges.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/windows/AnimationTimer.h"
#include "postprocessor/render/AnimationPlot.h"
#include "postprocessor/state.h"
#include "tests/support/AnimationWindow.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/RepeatedRun.h"

namespace {

using namespace vesk;

constexpr int kSegments = 202, kLayers = 102, kOutputs = 2000, kConstituents = 2;

class Window : public testsupport::NullPlotWindow {
 public:
  Window() : NullPlotWindow(1600, 1000) {}
};

// 200 segments (2..201) of 100 wet layers (2..101), made once.
std::string AnimationRun() {
  const char* given = std::getenv("BENCH_ANIMATION_RUN");
  const std::string path = given != nullptr ? given : "/tmp/bench_animation.w2p";
  testsupport::WriteSectionRun(path, kSegments, kLayers, kOutputs, kConstituents);
  return path;
}

Window& TheWindow() {
  static Window window;
  return window;
}

// The window drawn at output 1 as PLOT leaves it, the animation running.
void SetUp(const std::string& path, int16_t vertical, int16_t horizontal) {
  ResetProgramState();
  Window& window = TheWindow();
  colorScale.exactGreyLevels = 256;
  testsupport::UseTestColourMap();
  plotDevices.currentPlotForm = &window;
  programFlags.currentWindow = 1;
  programSettings.dataFolder = std::filesystem::temp_directory_path().string();
  portfolio.itemCount = 1;
  PortfolioItem& it = portfolio.item[1];
  it.itemWindow = 1, it.itemModelType = kPlotFileRun, it.itemPlotType = kAnimation, it.itemBranch = 1;
  it.itemConstituentPosition = 1;
  it.itemPlotOptions[1] = 1;
  it.itemFolder = std::filesystem::path(path).parent_path().string() + "/";
  it.itemRunName = std::filesystem::path(path).stem().string();
  ReadPlotFileHeader(path, 1);
  const RunHeader& run = runs.runHeader[1];
  PlotWindowSettings& s = portfolio.window[1];
  s.windowType = kAnimation;
  s.xMin = run.segmentBoundaryDistance[2], s.xMax = run.segmentBoundaryDistance[kSegments - 1];
  s.yMin = 0, s.yMax = kLayers + 2;
  s.colorLegendMin = 0, s.colorLegendMax = 30;
  s.verticalSmoothing = vertical, s.horizontalSmoothing = horizontal;
  auto& scale = CurrentDrawCache().windowScale;
  scale[1] = s.xMin - 1, scale[2] = s.xMax + 1, scale[3] = -2, scale[4] = kLayers + 4;
  window.Canvas().SetScale(scale[1], scale[4], scale[2], scale[3]);
  const PlotFrame frame = PlotFrameOf(1);
  DrawAnimationPlot(RenderArea{.window = 1, .device = 0, .surface = window.Canvas(), .frame = frame, .printerText = {}});
  startup.animationRunning = 1;
  startup.frameSkip = 1;
}

void Tick() {
  AnimationTick([](int) -> PlotWindowTarget& { return TheWindow(); }, [] {});
}

void BM_AnimationStep(benchmark::State& state) {
  const std::string path = AnimationRun();
  SetUp(path, static_cast<int16_t>(state.range(0)), static_cast<int16_t>(state.range(1)));
  for (auto _ : state) {
    // Between outputs 2 and 1,999, so that no step ends the run.
    if (sharedDrawData.sections.windows.windowRecord[1] >= kOutputs - 1) {
      sharedDrawData.sections.windows.windowRecord[1] = 1;
      sharedDrawData.sections.windows.windowRecordDay[1] = 1;
    }
    Tick();
  }
  state.counters["cells"] = 200 * 100;
}
BENCHMARK(BM_AnimationStep)->Args({0, 0})->Args({3, 0})->Args({3, 3})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The 2,000 frames of the run in one pass; argument 1 starts from a cold cache.
void BM_AnimationColdPass(benchmark::State& state) {
  const std::string path = AnimationRun();
  for (auto _ : state) {
    state.PauseTiming();
    SetUp(path, 0, 0);
    if (state.range(0) == 1) testsupport::DropFromCache(path);
    state.ResumeTiming();
    while (startup.animationRunning == 1) Tick();
  }
}
BENCHMARK(BM_AnimationColdPass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

// The peer of the cold pass: the same time records and constituent arrays read with pread.
void BM_PreadLoop(benchmark::State& state) {
  const std::string path = AnimationRun();
  SetUp(path, 0, 0);
  const RunHandle run = runs.runHandle[1];
  std::vector<unsigned char> buffer(static_cast<size_t>(run.recordLength));
  std::vector<unsigned char> timeRecord(kTimeRecordBytes);
  for (auto _ : state) {
    state.PauseTiming();
    if (state.range(0) == 1) testsupport::DropFromCache(path);
    const int fd = ::open(path.c_str(), O_RDONLY);
    state.ResumeTiming();
    for (int n = 2; n <= kOutputs; ++n) {
      benchmark::DoNotOptimize(::pread(fd, timeRecord.data(), timeRecord.size(), TimeRecordOffset(run, n)));
      benchmark::DoNotOptimize(::pread(fd, buffer.data(), buffer.size(), CellRecordOffset(run, n, 1)));
    }
    ::close(fd);
  }
}
BENCHMARK(BM_PreadLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
  forms::EnsureApplication("bench");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
