// One frame of a plot window on the screen surface: the driver's frame (placement, plot area,
// Scale, frame) with the dotted grid over the axes, and the replay of a full overlay list.
#include <benchmark/benchmark.h>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "postprocessor/dialogs/frmcheck.h"
#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "tests/support/NullPlotWindow.h"

namespace {

using namespace vesk;

// Times drawing into a canvas that no user sees, once as a whole window frame and once as the
// overlay replay alone. Both benchmarks share this fill of 1000 lines, 400 texts in four rows and
// 100 pixels in a ten by ten block; text 250, for example, lands at (50, -1.5). It empties the
// list first, so repeated fills leave 1500 entries instead of piling up.
void FillOverlayList(OverlayList& list) {
  EmptyOverlayList(list);
  for (int i = 0; i < 1000; ++i) AppendOverlayLine(list, i * 0.1, 0, i * 0.1, -0.3);
  for (int i = 0; i < 400; ++i) {
    const int row = i / 100, column = i % 100;
    AppendOverlayText(list, column * 1.0, -0.5 - row * 0.5, "12.5");
  }
  for (int i = 0; i < 100; ++i) {
    const int row = i / 10, column = i % 10;
    AppendOverlayPixel(list, 40 + column, 300 + row);
  }
}

void BM_WindowFrame(benchmark::State& state) {
  forms::EnsureApplication();
  ResetProgramState();
  testsupport::NullPlotWindow window(1280, 800);
  dialogs::frmcheck report;
  plotDevices.currentPlotForm = &window;
  programFlags.currentWindow = 1;
  PlotWindowSettings& w = portfolio.window[1];
  w.windowType = kAnimation;
  w.xScaleDefault = w.yScaleDefault = 0;
  w.xMax = 100, w.xStep = 10;
  w.yMax = 10, w.yStep = 1;
  w.showGrid = 1;
  portfolio.itemCount = 1;
  portfolio.item[1].itemWindow = 1;
  portfolio.item[1].itemPlotType = kAnimation;
  portfolio.item[1].itemModelType = kPlotFileRun;
  // Held by reference, so the replay sees the limits as they stand after each frame is drawn, not
  // those from before the loop.
  const auto& scale = CurrentDrawCache().windowScale;
  int device = 0;
  for (auto _ : state) {
    base::ShowMessages(DrawPlotWindow(device, report));
    // Refilled after the frame is drawn, so every replay gets the same load; the fill is part of
    // the measured time.
    FillOverlayList(CurrentDrawCache().overlays);
    ReplayOverlayList(CurrentDrawCache().overlays, window.Canvas(), scale[1], scale[2], scale[3], scale[4]);
    benchmark::DoNotOptimize(window.Canvas().Point(50, 5));
  }
  ResetProgramState();
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

// The replay alone, as every animation frame runs it.
void BM_OverlayReplay(benchmark::State& state) {
  auto canvas = graphics::Surface::ForScreen(1280, 800);
  auto list = std::make_unique<OverlayList>();
  FillOverlayList(*list);
  // The limits take in all the lines and texts, which span x 0 to 99.9 and y -2 to 0.
  for (auto _ : state) ReplayOverlayList(*list, *canvas, -25, 110, -3.5, 12);
}
BENCHMARK(BM_OverlayReplay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
