// Six Animation windows stepping together, as the animation timer drives them: 200 x 100 cells
// each, windows of 640 x 540 pixels tiled over 1920 x 1080, one tick (six frame steps, their
// overlays and the refresh of all six windows) from a warm page cache. Beside it, on six images of
// the same size, the two ways of painting those cells: one painter rectangle per cell, and the
// cells written straight into the image rows.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/state.h"
#include "bench/SixAnimationWindows.h"

namespace {

using namespace vesk;

using namespace sixwindows;

void BM_SixAnimationWindowsOneTick(benchmark::State& state) {
  OpenSession();
  ProgramForms forms;
  if (!PlotSession(forms)) std::abort();
  startup.animationRunning = 1;
  animation.animationDirection = 1;
  for (auto _ : state) {
    // Back to the start before the run ends, outside the timing, wherever an earlier batch of
    // iterations left the frames.
    if (NearTheEnd()) {
      state.PauseTiming();
      Rewind();
      state.ResumeTiming();
    }
    forms.frmadd.animationtimer_Timer();
  }
  forms.frmadd.animationtimer.SetEnabled(false);
  state.counters["windows"] = kPlotWindows;
}
BENCHMARK(BM_SixAnimationWindowsOneTick)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The peers: six images of the window's size, 200 x 100 cells of 3 x 4 pixels each.
constexpr int kCellW = 3, kCellH = 4, kColumns = 200, kRows = 100;

void BM_PeerPainterRectanglePerCell(benchmark::State& state) {
  std::vector<QImage> images(kPlotWindows, QImage(kWindowWidth, kWindowHeight, QImage::Format_RGB32));
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (QImage& image : images) {
      QPainter painter(&image);
      for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
          painter.fillRect(20 + c * kCellW, 20 + r * kCellH, kCellW, kCellH, QColor::fromRgb(QRgb(0xFF000000u | ((c * 7 + r + frame) % 30) * 0x070503u)));
    }
    benchmark::DoNotOptimize(images[0].bits());
  }
}
BENCHMARK(BM_PeerPainterRectanglePerCell)->Unit(benchmark::kMillisecond);

void BM_PeerCellsWrittenIntoImageRows(benchmark::State& state) {
  std::vector<QImage> images(kPlotWindows, QImage(kWindowWidth, kWindowHeight, QImage::Format_RGB32));
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (QImage& image : images) {
      for (int r = 0; r < kRows; ++r)
        for (int y = 0; y < kCellH; ++y) {
          auto* line = reinterpret_cast<QRgb*>(image.scanLine(20 + r * kCellH + y)) + 20;
          for (int c = 0; c < kColumns; ++c) {
            const QRgb colour = 0xFF000000u | ((c * 7 + r + frame) % 30) * 0x070503u;
            for (int x = 0; x < kCellW; ++x) line[c * kCellW + x] = colour;
          }
        }
    }
    benchmark::DoNotOptimize(images[0].bits());
  }
}
BENCHMARK(BM_PeerCellsWrittenIntoImageRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
