// Six Animation windows stepping together, as the animation timer drives them: 200 x 100 cells
// each, windows of 640 x 540 pixels tiled over 1920 x 1080, one tick (six frame steps, their
// overlays and the refresh of all six windows) from a warm page cache. Beside it, on six images of
// the same size, the two ways of painting those cells: one painter rectangle per cell, and the
// cells written straight into the image rows.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/portfolio/PortfolioWriter.h"
#include "postprocessor/state.h"
#include "tests/support/RepeatedRun.h"

namespace {

using namespace vesk;

constexpr int kSegments = 202, kLayers = 102;  // 200 x 100 cells inside the boundary ones
constexpr int kOutputs = 400;
constexpr int kWindowWidth = 640, kWindowHeight = 540;
constexpr int kTwipsPerPixel = 15;

// A folder of its own with the run, the portfolio of six Animation windows and the settings file
// that opens it.
std::string MakeSession() {
  const std::string root = (std::filesystem::temp_directory_path() / "bench_plot_windows").string();
  std::filesystem::remove_all(root);
  const std::string program = root + "/program", home = root + "/home";
  std::filesystem::create_directories(program);
  std::filesystem::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);

  testsupport::WriteSectionRun(program + "/lake.w2p", kSegments, kLayers, kOutputs, 1);

  Portfolio p;
  base::Array1<PlotWindowForm> forms(kPlotWindows);
  for (int w = 1; w <= kPlotWindows; ++w) {
    PortfolioItem& item = p.item[w];
    item.itemWindow = static_cast<int16_t>(w);
    item.itemFolder = program + "/";
    item.itemRunName = "lake";
    item.itemModelType = kPlotFileRun;
    item.itemPlotType = kAnimation;
    item.itemBranch = 1;
    item.itemConstituent = 1;
    item.itemConstituentPosition = 1;
    item.itemPlotOptions[1] = 1;
    p.window[w].windowType = kAnimation;
    forms[w] = {{"MS Sans Serif", 6.6f}, {0, 0, 9600, 8100}};
  }
  p.itemCount = kPlotWindows;
  p.units = "SI";
  if (!WritePortfolioFile(program + "/six.fol", p, forms, {1920 * 15, 1080 * 15})) std::abort();
  if (!base::WriteLines(program + "/vesk.ini", {program + "/six.fol", "SI", "NOSURFER", "-----"})) std::abort();
  return program;
}

void BM_SixAnimationWindowsOneTick(benchmark::State& state) {
  forms::EnsureApplication();
  ResetProgramState();
  programSettings.programFolder = MakeSession();
  ProgramForms forms;
  if (!forms.frmadd.Form_Load() || portfolio.itemCount != kPlotWindows) std::abort();
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = portfolio.window[w];
    s.windowLeft = ((w - 1) % 3) * kWindowWidth * kTwipsPerPixel;
    s.windowTop = ((w - 1) / 3) * kWindowHeight * kTwipsPerPixel;
    s.windowWidth = kWindowWidth * kTwipsPerPixel;
    s.windowHeight = kWindowHeight * kTwipsPerPixel;
  }
  forms.frmadd.cmdgoplot_Click();
  startup.animationRunning = 1;
  animation.animationDirection = 1;
  for (auto _ : state) {
    // Back to the start before the run ends, outside the timing, wherever an earlier batch of
    // iterations left the frames.
    if (sections.windows.windowRecord[1] >= kOutputs - 5) {
      state.PauseTiming();
      for (int w = 1; w <= kPlotWindows; ++w) {
        sections.windows.windowRecord[w] = 1;
        // A shown day later than the next one reads as a step back, which ends the run.
        sections.windows.windowRecordDay[w] = 0;
      }
      startup.animationRunning = 1;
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
