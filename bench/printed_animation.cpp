// A printed Animation page at high horizontal smoothing (10 steps) and 7x vertical smoothing: a
// section of 400 segments by 110 layers whose values change from column to column, so that up to
// 3.08 million boxes reach the PDF as vector shapes. Reports the time of the page and the size of
// the PDF file it writes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/PrintedAnimation.h"
#include "postprocessor/state.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/PlotFileWriter.h"

namespace {

using namespace vesk;
namespace fs = std::filesystem;

// Builds a synthetic run on disk, sets up the program's global state as if a user had opened it in
// window 1, and times printing that window to a PDF. WideRun describes the run, and the benchmark
// writes it to a folder named after the process id. The order matters: the state is reset first,
// and the header must be read before the axis limits, which come from the segment boundaries it
// loads. Each iteration then prints one whole document from the same prepared window.
constexpr int kSegments = 402, kLayers = 112;  // segments 2..401 and layers 2..111 are wet

testsupport::PlotFileLayout WideRun() {
  testsupport::PlotFileLayout layout = testsupport::SimpleRun(kSegments, kLayers, 1);
  layout.layerValues.clear();
  // Elevations fall by 1 per layer, from 200 at layer 1 to 89 at layer 112, inside the 85 to 205
  // range plotted later.
  for (int k = 1; k <= kLayers; ++k) layout.layerValues.push_back(200.0f - float(k - 1));
  testsupport::OutputTimeLayout& out = layout.outputs[0];
  const int nb = 1, ns = kSegments, lv = layout.leadingValues;
  out.time.topLayer = 2;
  out.time.surfaceElevation = 199;
  std::vector<float>& v = out.time.values;
  // The order is nb integers, ns integers, 2 + lv leading values, then two more blocks of ns. The
  // last write, at s = ns, lands on the final element, so a changed block size must change both
  // this sum and the offsets below.
  v.assign(2 + size_t(lv) + 3 * size_t(ns) + size_t(nb), 0);
  // Integers share this float array by bit pattern; a plain conversion to float would store
  // different bits.
  v[0] = std::bit_cast<float>(int32_t(kSegments - 1));
  for (int s = 1; s <= ns; ++s) {
    v[size_t(nb + s - 1)] = std::bit_cast<float>(int32_t(kLayers - 1));
    v[size_t(2 + lv + ns + nb + s - 1)] = 199;
    v[size_t(2 + lv + 2 * ns + nb + s - 1)] = std::bit_cast<float>(int32_t(2));
  }
  std::vector<float> cells(size_t(ns * kLayers));
  for (int k = 1; k <= kLayers; ++k)
    for (int s = 1; s <= ns; ++s) cells[size_t((k - 1) * ns + s - 1)] = float((7 * s + 3 * k) % 100);
  // Cells run layer by layer. A step of one segment changes the value by 7 modulo 100 and a step
  // of one layer by 3, so neighbours differ; s = 1, k = 1 gives 10. Values stay within 0 to 99,
  // inside the legend's 0 to 100.
  out.cells = {cells};
  return layout;
}

void BM_PrintedAnimationPage(benchmark::State& state) {
  forms::EnsureApplication();
  ResetProgramState();
  const fs::path folder = fs::temp_directory_path() / ("bench_printed_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  testsupport::WritePlotFile((folder / "wide.w2p").string(), WideRun());
  colorScale.scaleColorCount = 200;
  for (int i = 1; i <= 200; ++i) colorScale.scaleColor[size_t(i)] = graphics::Rgb(i, 255 - i, 40);
  colorScale.mapPaletteCount = 200;
  programFlags.currentWindow = 1;
  testsupport::NullPlotWindow window(1000, 600);
  // The global keeps a pointer to this local window, which must therefore outlive the printing.
  plotDevices.currentPlotForm = &window;
  portfolio.itemCount = 1;
  PortfolioItem& item = portfolio.item[1];
  item.itemWindow = 1, item.itemPlotType = kAnimation, item.itemModelType = kPlotFileRun;
  item.itemFolder = folder.string() + "/", item.itemRunName = "wide";
  item.itemBranch = 1, item.itemConstituentPosition = 1;
  PlotWindowSettings& s = portfolio.window[1];
  s.windowType = kAnimation;
  s.horizontalSmoothing = 3, s.verticalSmoothing = 3;
  s.colorLegendMin = 0, s.colorLegendMax = 100;
  base::ScriptedPrompter prompter;
  if (!ReadPlotFileHeader((folder / "wide.w2p").string(), 1)) {
    state.SkipWithError(prompter.messages.front().prompt.c_str());
    return;
  }
  const auto& distance = runs.runHeader[1].segmentBoundaryDistance;
  s.xMin = distance[2], s.xMax = distance[kSegments];
  s.yMin = 85, s.yMax = 205;
  auto& scale = window.DrawCache().windowScale;
  // Leaves 20 units on either side of the data, 25 below yMin and 10 above yMax; SetScale takes
  // them in the order 1, 4, 2, 3.
  scale[1] = s.xMin - 20, scale[2] = s.xMax + 20, scale[3] = 60, scale[4] = 215;
  sharedDrawData.sections.windows.windowRecord[1] = 1;
  auto work = CreateWorkCanvas();
  const std::string pdf = (folder / "page.pdf").string();
  const PlotFrame frame = AnimationFrameOf(programFlags.currentWindow);
  for (auto _ : state) {
    auto printer = graphics::Surface::ForPrinter({pdf, "", "bench"});
    EnsureLandscapePrinter(*printer, drawState.printing);
    printer->SetScale(scale[1], scale[4], scale[2], scale[3]);
    const RenderResult printed = PrintAnimationWindow(frame, PrinterText{*printer, *work, drawState.printing});
    benchmark::DoNotOptimize(printer->EndDoc());
    // A message from either source makes the timing meaningless, so the run stops with the first
    // one.
    if (!printed.messages.empty() || !prompter.messages.empty()) {
      state.SkipWithError(!printed.messages.empty() ? printed.messages.front().c_str() : prompter.messages.front().prompt.c_str());
      break;
    }
  }
  // The size must be read before the folder is removed; it is that of the last document, as each
  // iteration writes the same path.
  state.counters["pdf_MB"] = static_cast<double>(fs::file_size(pdf)) / 1e6;
  fs::remove_all(folder);
  ResetProgramState();
}
BENCHMARK(BM_PrintedAnimationPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
