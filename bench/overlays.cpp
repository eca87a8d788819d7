// The velocity-vector overlay of a 200 x 100 section on a 1600 x 1000 window: 20,000 arrows (a
// shaft and two barbs each, 60,000 lines) and one pixel read per arrow, with the frame's three
// records read from the page cache, beside its peer, the same 60,000 lines drawn with a painter
// on an image with the same 20,000 pixel reads. The model grid overlay of the same section is
// reported beside them. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/ModelGrid.h"
#include "postprocessor/render/VelocityVectors.h"
#include "postprocessor/state.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace vesk;

constexpr int kColumns = 200, kCells = 100;
constexpr int kSegments = kColumns + 2, kLayers = kCells + 2;
constexpr int kWidth = 1600, kHeight = 1000;

// A folder of this run's own, removed when it ends: two runs at once never share the run file.
const std::string& RunFolder() {
  static const testsupport::ScratchFolder folder;
  return folder.Path();
}
std::string RunPath() { return RunFolder() + "/bench_overlays.w2p"; }

// One branch over segments 2..201 of 1 km, layers of 1 m from 110 down, the water at 109 over
// layers 2..101; every cell flows a little downstream and up or down by its place.
void WriteRun() {
  testsupport::PlotFileLayout layout = testsupport::SimpleRun(kSegments, kLayers, 1);
  layout.layerValues.clear();
  for (int k = 1; k <= kLayers; ++k) layout.layerValues.push_back(110.0f - float(k - 1));
  const int nb = 1, ns = kSegments, lv = layout.leadingValues;
  testsupport::OutputTimeLayout& out = layout.outputs[0];
  out.time.topLayer = 2;
  out.time.surfaceElevation = 109;
  std::vector<float>& v = out.time.values;
  v.assign(2 + size_t(lv) + 3 * size_t(ns) + size_t(nb), 0);
  v[0] = std::bit_cast<float>(int32_t{kSegments - 1});
  for (int s = 1; s <= ns; ++s) {
    v[size_t(nb + s - 1)] = std::bit_cast<float>(int32_t{kLayers - 1});
    v[size_t(2 + lv + ns + nb + s - 1)] = 109;
    v[size_t(2 + lv + 2 * ns + nb + s - 1)] = std::bit_cast<float>(int32_t{2});
  }
  std::vector<float> across(size_t(ns * kLayers)), down(size_t(ns * kLayers));
  for (int k = 1; k <= kLayers; ++k)
    for (int s = 1; s <= ns; ++s) {
      across[size_t((k - 1) * ns + s - 1)] = 0.01f + 0.01f * std::sin(0.1f * float(s + k));
      down[size_t((k - 1) * ns + s - 1)] = 0.0005f * std::cos(0.07f * float(s * k));
    }
  const std::vector<float> zeros(size_t(ns * kLayers));
  out.cells = {zeros, zeros, across, down};
  testsupport::WritePlotFile(RunPath(), layout);
}

struct Window {
  testsupport::NullPlotWindow form{kWidth, kHeight};

  Window() {
    forms::EnsureApplication();
    ResetProgramState();
    WriteRun();
    programFlags.currentWindow = 1;
    plotDevices.currentPlotForm = &form;
    portfolio.itemCount = 1;
    PortfolioItem& it = portfolio.item[1];
    it.itemWindow = 1, it.itemPlotType = kAnimation, it.itemModelType = kPlotFileRun, it.itemBranch = 1;
    it.itemConstituentPosition = 1;
    it.itemFolder = RunFolder() + "/", it.itemRunName = "bench_overlays";
    ReadPlotFileHeader(RunPath(), 1);
    const auto& E = runs.runHeader[1].segmentBoundaryDistance;
    PlotWindowSettings& s = portfolio.window[1];
    s.windowType = kAnimation, s.windowWidth = kWidth * 15;
    s.xMin = E[2], s.xMax = E[kSegments], s.yMin = 8, s.yMax = 110;
    s.xScalingFactor = 0.1f, s.yScalingFactor = 0.001f;
    auto& scale = CurrentDrawCache().windowScale;
    const double margin = (s.xMax - s.xMin) / 20;
    scale[1] = s.xMin - margin, scale[2] = s.xMax + margin, scale[3] = 0, scale[4] = 115;
    form.Canvas().SetScale(scale[1], scale[4], scale[2], scale[3]);
    CurrentDrawCache().hitBoxes.dayLabelBox = {s.xMin, s.xMax, 111, 114};
    sharedDrawData.sections.windows.windowRecord[1] = 1;
    colorScale.scaleColorCount = 200;
    for (size_t i = 1; i <= 200; ++i) {
      colorScale.scaleColor[i] = graphics::Rgb(int(i), 255 - int(i), 40);
      colorScale.scaleShownColor[i] = colorScale.scaleColor[i];
    }
  }
  RenderArea Area() {
    const auto& scale = CurrentDrawCache().windowScale;
    frame.emplace(PlotFrameOf(1));
    return RenderArea{.window = 1, .device = 0, .surface = form.Canvas(), .frame = *frame, .plotLeft = scale[1],
                      .plotRight = scale[2], .plotBottom = scale[3], .plotTop = scale[4], .mainItem = 1,
                      .printerText = {}};
  }
  std::optional<PlotFrame> frame;  // of the area given last
};

void BM_VelocityVectors(benchmark::State& state) {
  Window window;
  for (auto _ : state) DrawVelocityVectors(window.Area());
  state.counters["arrows"] = kColumns * kCells;
}
BENCHMARK(BM_VelocityVectors)->Unit(benchmark::kMillisecond);

// The peer: the overlay's 60,000 lines (shafts of about 16 pixels, barbs of 4) through a painter
// on an image of the same size, with a pixel read before each arrow.
void BM_PainterLinesPeer(benchmark::State& state) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  const double cellWidth = double(kWidth) * 0.9 / kColumns, cellHeight = double(kHeight) * 0.87 / kCells;
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRgb read = 0;
    for (int s = 0; s < kColumns; ++s)
      for (int n = 0; n < kCells; ++n) {
        const int x = int(80 + (s + 0.5) * cellWidth), y = int(60 + (n + 0.5) * cellHeight);
        read ^= image.pixel(x, y);
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        painter.drawLine(x, y, x - 16, y + 2);
        painter.drawLine(x - 16, y + 2, x - 12, y);
        painter.drawLine(x - 16, y + 2, x - 12, y + 4);
      }
    benchmark::DoNotOptimize(read);
  }
  state.counters["arrows"] = kColumns * kCells;
}
BENCHMARK(BM_PainterLinesPeer)->Unit(benchmark::kMillisecond);

void BM_ModelGrid(benchmark::State& state) {
  Window window;
  for (auto _ : state) DrawModelGrid(window.Area());
  state.counters["cells"] = kColumns * kCells;
}
BENCHMARK(BM_ModelGrid)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
