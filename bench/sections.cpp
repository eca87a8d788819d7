// The painters of an Animation frame and the Time-Depth plot, each beside its peer:
// - a 400 x 120 section on a 1600 x 1000 image, unsmoothed and smoothed, blended and banded,
//   beside 48,000 painter rectangles and the floor of one fill of the plot area;
// - a riverine section of 500 x 100 polygons beside one painter polygon per cell;
// - the zone outline of a 250 x 100 frame read from the page cache, one connected zone and a
//   checkerboard;
// - the Time-Depth plot of a run of 8,760 outputs, 6 constituents, 100 x 60 cells written in full
//   (about 2.1 GB, made once at $BENCH_RUN_FILE or /tmp/bench_timedepth.w2p), from a cold and a
//   warm cache, beside a pread loop over the same records.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/draw/CellPolygons.h"
#include "postprocessor/draw/SectionCells.h"
#include "postprocessor/draw/ZoneOutline.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/SectionField.h"
#include "postprocessor/render/TimeDepthPlot.h"
#include "postprocessor/state.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/RepeatedRun.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace vesk;

constexpr int kColumns = 400, kCells = 120;

void UseScale(int levels) {
  colorScale.scaleColorCount = static_cast<int16_t>(levels);
  for (int i = 1; i <= levels; ++i) colorScale.scaleColor[static_cast<size_t>(i)] = graphics::Rgb(i, 255 - i, 40);
  for (int c = 0; c < kCategoryColorCells; ++c) programSettings.categoryColors[static_cast<size_t>(c)] = graphics::PaletteColor(c % 16);
}

// A section of kColumns x kCells cells of 1 unit, as the renderer fills it; stratified values
// change with depth only, the others also along x.
void FillSection(bool alongX, int16_t colorType) {
  ResetProgramState();
  UseScale(200);
  programFlags.currentWindow = 1;
  PlotWindowSettings& s = portfolio.window[1];
  s.xMin = 0, s.xMax = kColumns, s.yMin = 0, s.yMax = kCells + 5;
  s.colorType = colorType;
  for (int b = 1; b <= 5; ++b) {
    s.bandActive[static_cast<size_t>(b)] = 1;
    s.bandValue[static_cast<size_t>(b)] = static_cast<float>(20 * b);
    s.bandColor[static_cast<size_t>(b)] = static_cast<int16_t>(8 + b);
  }
  s.bandValue[kBandBreaks] = 100;
  SectionFrameState& f = sharedDrawData.sections.frame;
  for (int i = 1; i <= kColumns; ++i) {
    const size_t si = static_cast<size_t>(i);
    f.segmentEdgeDistance[si] = static_cast<float>(i - 1);
    f.segmentEdgeDistance[si + 1] = static_cast<float>(i);
    f.segmentTopLayer[si] = 1;
    f.segmentCellCount[si] = kCells;
    f.segmentWetCells[si] = kCells;
    f.windowSurfaceElevation(1, si) = f.prevWindowSurfaceElevation(1, si) = kCells;
    f.windowBottomElevation(1, si) = f.prevWindowBottomElevation(1, si) = 0;
    for (int k = 1; k <= kCells; ++k) {
      const size_t sk = static_cast<size_t>(k);
      sharedDrawData.sections.cells.cellInterfaceDepths(si, sk) = static_cast<float>(k);
      sharedDrawData.sections.cells.cellValues(si, sk) = static_cast<float>(k) * 0.8f + (alongX ? 10 * std::sin(static_cast<float>(i) * 0.05f) : 0);
      f.wetLayerIndex[sk] = static_cast<int16_t>(k);
    }
  }
  f.windowLastSegment[1] = kColumns;
  f.colorScaleStart = 0;
  f.colorScaleEnd = 100;
}

std::unique_ptr<graphics::Surface> Image() {
  auto image = graphics::Surface::ForScreen(1600, 1000);
  image->SetScale(-20, kCells + 10, kColumns + 20, -10);
  return image;
}

// Unsmoothed: one box per part. Arguments: vertical smoothing 0..3, colour type.
void BM_SectionUnsmoothed(benchmark::State& state) {
  FillSection(false, static_cast<int16_t>(state.range(1)));
  portfolio.window[1].verticalSmoothing = static_cast<int16_t>(state.range(0));
  auto image = Image();
  const PlotFrame frame = PlotFrameOf(1);
  for (auto _ : state) PaintSectionCells(frame, *image, {1, kColumns}, 1, 7);
}
BENCHMARK(BM_SectionUnsmoothed)->ArgsProduct({{0}, {0, 1}})->Unit(benchmark::kMillisecond);

// Smoothed: horizontal 1..3 x vertical 1..3 (3x, 5x, 7x), blended or banded, stratified or varying
// along x.
void BM_SectionSmoothed(benchmark::State& state) {
  FillSection(state.range(3) == 1, static_cast<int16_t>(state.range(2)));
  portfolio.window[1].horizontalSmoothing = static_cast<int16_t>(state.range(0));
  portfolio.window[1].verticalSmoothing = static_cast<int16_t>(state.range(1));
  auto image = Image();
  const PlotFrame frame = PlotFrameOf(1);
  for (auto _ : state) DrawSectionCells(frame, *image, 1, 1, kColumns, 0, 100, 1, 7);
}
BENCHMARK(BM_SectionSmoothed)->ArgsProduct({{1, 2, 3}, {1, 2, 3}, {0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// The peers: a painter rectangle per cell, and the floor of one fill of the plot area.
void BM_PainterRectangles(benchmark::State& state) {
  QImage image(1600, 1000, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    for (int i = 0; i < kColumns; ++i)
      for (int k = 0; k < kCells; ++k) painter.fillRect(QRect(40 + i * 4 - 1, 60 + k * 7, 5, 8), QColor(i % 255, k, 40));
  }
}
BENCHMARK(BM_PainterRectangles)->Unit(benchmark::kMillisecond);

void BM_PlotAreaFill(benchmark::State& state) {
  auto image = Image();
  for (auto _ : state) image->Box(0, 0, kColumns, kCells, graphics::Rgb(1, 2, 3), true);
}
BENCHMARK(BM_PlotAreaFill)->Unit(benchmark::kMillisecond);

// Riverine: 500 segments of 100 layers on a gentle slope, whose cells are upright boxes in
// pixels, or on a steep one (slope value 0.5), whose cells are slanted.
constexpr int kRiverSegments = 500, kRiverLayers = 100;

OutputRecord RiverSection(float slope = 0.002f) {
  ResetProgramState();
  UseScale(200);
  programFlags.currentWindow = 1;
  PlotWindowSettings& s = portfolio.window[1];
  s.xMin = -1, s.xMax = kRiverSegments + 1, s.yMin = -10, s.yMax = kRiverLayers + 10;
  portfolio.item[1].itemBranch = 1;
  RunHeader& run = runs.runHeader[1];
  run.branchCount = 1, run.segmentCount = kRiverSegments, run.layerCount = kRiverLayers + 1, run.recordLeadingValues = 0;
  run.branchUpstreamSegment[1] = 1;
  for (int i = 1; i <= kRiverSegments + 1; ++i) run.segmentBoundaryDistance[static_cast<size_t>(i)] = static_cast<float>(i - 1);
  for (int i = 1; i <= kRiverSegments; ++i) {
    run.riverSegmentKm[static_cast<size_t>(i)] = static_cast<float>(i) - 0.5f;
    run.riverSegmentElevation[static_cast<size_t>(i)] = 0.002f * static_cast<float>(kRiverSegments - i);
    run.riverSegmentValue[static_cast<size_t>(i)] = slope;
  }
  for (int n = 1; n <= kRiverLayers + 1; ++n) run.riverLayerThickness[static_cast<size_t>(n)] = 1;
  OutputRecord r;
  r.topLayer = 1;
  const int nb = 1, ns = kRiverSegments;
  r.values[1] = std::bit_cast<float>(static_cast<int32_t>(kRiverSegments));
  // The record's 1500 values hold the first layer of the first 497 segments only; the others
  // start at the record's top layer, as the painter reads a missing value.
  for (int i = 1; i <= ns; ++i) {
    const auto at = static_cast<size_t>(i);
    r.values[nb + at] = std::bit_cast<float>(static_cast<int32_t>(kRiverLayers));
    r.values[2 + ns + nb + at] = kRiverLayers + 0.5f;
    if (2 + 2 * ns + nb + i <= kRecordValues) r.values[2 + 2 * ns + nb + at] = std::bit_cast<float>(int32_t{1});
  }
  return r;
}

void BM_RiverinePolygons(benchmark::State& state) {
  const OutputRecord record = RiverSection(state.range(0) == 1 ? 0.5f : 0.002f);
  base::CellArray1<float> cells(kRiverSegments, kRiverLayers + 1);
  for (int i = 1; i <= kRiverSegments; ++i)
    for (int n = 1; n <= kRiverLayers; ++n) cells(static_cast<size_t>(i), static_cast<size_t>(n)) = static_cast<float>(n % 90);
  auto image = graphics::Surface::ForScreen(1600, 1000);
  image->SetScale(-5, kRiverLayers + 15, kRiverSegments + 5, -15);
  const PlotFrame frame = PlotFrameOf(1);
  for (auto _ : state) DrawCellPolygons(frame, *image, 1, 0, record, 0, 100, cells, false, kRiverLayers + 10);
}
BENCHMARK(BM_RiverinePolygons)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PainterPolygons(benchmark::State& state) {
  QImage image(1600, 1000, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    for (int i = 0; i < kRiverSegments; ++i)
      for (int n = 0; n < kRiverLayers; ++n) {
        const QColor c(n, 255 - n, 40);
        painter.setPen(c);
        painter.setBrush(c);
        const int x = 10 + i * 3, y = 900 - n * 8;
        painter.drawPolygon(QPolygon({QPoint(x + 3, y), QPoint(x, y), QPoint(x, y - 8), QPoint(x + 3, y - 8)}));
      }
  }
}
BENCHMARK(BM_PainterPolygons)->Unit(benchmark::kMillisecond);

// Zone outline over a frame of 250 x 100 cells; criterion on constituent 1, whose field is 1 in
// the zone: a block in the middle of the section, or every other cell.
class Window : public testsupport::NullPlotWindow {
 public:
  Window() : NullPlotWindow(1600, 1000) {}
};

int BlackPixels(graphics::Surface& surface) {
  surface.SetScaleMode(graphics::ScaleMode::Pixels);
  int count = 0;
  for (int y = 0; y < surface.PixelHeight(); ++y)
    for (int x = 0; x < surface.PixelWidth(); ++x) count += surface.Point(x, y) == graphics::kBlack;
  return count;
}

std::string ZoneRun(bool checkerboard) {
  constexpr int ns = 252, nl = 102;
  testsupport::PlotFileLayout layout = testsupport::SimpleRun(ns, nl, 1);
  layout.layerValues.clear();
  for (int k = 1; k <= nl; ++k) layout.layerValues.push_back(static_cast<float>(nl - k));
  std::vector<float>& v = layout.outputs[0].time.values;
  const auto lv = size_t(layout.leadingValues);
  v.assign(2 + lv + size_t{3} * ns + 1, 0);
  v[0] = std::bit_cast<float>(int32_t{ns - 1});
  layout.outputs[0].time.topLayer = 2;
  for (size_t s = 1; s <= ns; ++s) {
    v[s] = std::bit_cast<float>(int32_t{nl - 1});
    v[2 + lv + ns + s] = nl - 1.5f;
    v[2 + lv + size_t{2} * ns + s] = std::bit_cast<float>(int32_t{2});
  }
  std::vector<float> zone(size_t(ns * nl));
  for (int k = 1; k <= nl; ++k)
    for (int s = 1; s <= ns; ++s) {
      const bool in = checkerboard ? (s + k) % 2 == 0 : s > 50 && s < 200 && k > 20 && k < 80;
      zone[size_t((k - 1) * ns + s - 1)] = in ? 1.0f : 0.0f;
    }
  layout.outputs[0].cells = {zone};
  // In a folder of this run's own, removed when it ends: two runs at once never share the file.
  static const testsupport::ScratchFolder folder;
  const std::string path = folder.File(checkerboard ? "bench_zone_check.w2p" : "bench_zone.w2p");
  testsupport::WritePlotFile(path, layout);
  return path;
}

void BM_ZoneOutline(benchmark::State& state) {
  ResetProgramState();
  const std::string path = ZoneRun(state.range(0) == 1);
  Window window;
  plotDevices.currentPlotForm = &window;
  programFlags.currentWindow = 1;
  portfolio.itemCount = 1;
  PortfolioItem& it = portfolio.item[1];
  it.itemWindow = 1, it.itemModelType = kPlotFileRun, it.itemPlotType = kAnimation, it.itemBranch = 1;
  it.itemFolder = std::filesystem::path(path).parent_path().string() + "/";
  it.itemRunName = std::filesystem::path(path).stem().string();
  ReadPlotFileHeader(path, 1);
  const RunHeader& run = runs.runHeader[1];
  PlotWindowSettings& s = portfolio.window[1];
  // The branch's segments 2 to 251, all of them inside the axis.
  s.xMin = run.segmentBoundaryDistance[2], s.xMax = run.segmentBoundaryDistance[static_cast<size_t>(run.segmentCount)];
  s.yMin = 0, s.yMax = 105, s.cellMarkingFlag = 1, s.criteriaConstituent1 = 1, s.criteriaLowerBound1 = 1, s.criteriaUpperBound1 = 1;
  auto& scale = CurrentDrawCache().windowScale;
  scale[1] = s.xMin, scale[2] = s.xMax, scale[3] = -5, scale[4] = 110;
  window.Canvas().SetScale(scale[1], scale[4], scale[2], scale[3]);
  const PlotFrame frame = PlotFrameOf(1);
  for (auto _ : state) DrawZoneOutline(frame, window.Canvas(), nullptr, 0);
  // A fixture that outlines nothing would time only the reads.
  if (BlackPixels(window.Canvas()) < 1000) state.SkipWithError("the zone outline drew no border");
}
BENCHMARK(BM_ZoneOutline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Time-Depth over a run written in full.
constexpr int kOutputs = 8760, kConstituents = 6, kTdSegments = 100, kTdLayers = 60;

// Written block by block from the first output's bytes, each with its own day, so the file holds
// no holes and nothing of it is kept in memory.
std::string TimeDepthRun() {
  const char* given = std::getenv("BENCH_RUN_FILE");
  const std::string path = given != nullptr ? given : "/tmp/bench_timedepth.w2p";
  testsupport::PlotFileLayout layout = testsupport::SimpleRun(kTdSegments, kTdLayers, 1);
  layout.layerValues.clear();
  for (int k = 1; k <= kTdLayers; ++k) layout.layerValues.push_back(static_cast<float>(kTdLayers - k));
  layout.constituentCodes = {1, 2, 3, 4, 5, 6};
  layout.intervalDays = 0;
  layout.intervalHours = 1;
  layout.endDay = kOutputs / 24.0f;
  std::vector<float> field(size_t(kTdSegments * kTdLayers));
  for (size_t c = 0; c < field.size(); ++c) {
    const size_t layer = c / kTdSegments;  // a cell holds its layer's number
    field[c] = static_cast<float>(layer);
  }
  testsupport::OutputTimeLayout& out = layout.outputs[0];
  out.time.day = 1.0f / 24;
  out.time.topLayer = 2;
  const auto lv = size_t(layout.leadingValues);
  std::vector<float>& v = out.time.values;
  v.assign(2 + lv + size_t{3} * kTdSegments + 1, 0);
  v[0] = std::bit_cast<float>(int32_t{kTdSegments - 1});
  for (size_t s = 1; s <= kTdSegments; ++s) {
    v[s] = std::bit_cast<float>(int32_t{kTdLayers - 1});
    v[2 + lv + kTdSegments + s] = kTdLayers - 2.5f;
    v[2 + lv + size_t{2} * kTdSegments + s] = std::bit_cast<float>(int32_t{2});
  }
  out.cells.assign(kConstituents + 3, field);
  testsupport::WriteRepeatedRun(path, layout, kOutputs, [](std::string& block, int64_t n) {
    testsupport::SetBlockDay(block, static_cast<float>(n) / 24);
  });
  return path;
}

void SetUpTimeDepth(const std::string& path, Window& window) {
  ResetProgramState();
  UseScale(200);
  colorScale.exactGreyLevels = 256;
  plotDevices.currentPlotForm = &window;
  programFlags.currentWindow = 1;
  portfolio.itemCount = 1;
  PortfolioItem& it = portfolio.item[1];
  it.itemWindow = 1, it.itemModelType = kPlotFileRun, it.itemPlotType = kTimeDepth, it.itemBranch = 1;
  it.itemConstituentPosition = 3;
  it.itemPlotOptions[3] = 40;
  it.itemFolder = std::filesystem::path(path).parent_path().string() + "/";
  it.itemRunName = std::filesystem::path(path).stem().string();
  PlotWindowSettings& s = portfolio.window[1];
  s.xMin = 0, s.xMax = kOutputs / 24.0f + 1, s.yMin = 0, s.yMax = kTdLayers;
  s.colorLegendMin = 0, s.colorLegendMax = kTdLayers;
  window.Canvas().SetScale(-5, kTdLayers + 2, s.xMax + 5, -2);
}

long ResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Argument: 1 drops the file from the page cache before each draw.
void BM_TimeDepthPlot(benchmark::State& state) {
  forms::EnsureApplication();
  const std::string path = TimeDepthRun();
  Window window;
  for (auto _ : state) {
    state.PauseTiming();
    SetUpTimeDepth(path, window);
    if (state.range(0) == 1) testsupport::DropFromCache(path);
    state.ResumeTiming();
    const PlotFrame frame = PlotFrameOf(1);
    DrawTimeDepthPlot(RenderArea{.window = 1, .device = 0, .surface = window.Canvas(), .frame = frame, .printerText = {}});
  }
  state.counters["maxRSS_MB"] = static_cast<double>(ResidentKilobytes()) / 1024;
}
BENCHMARK(BM_TimeDepthPlot)->Arg(1)->Arg(0)->Iterations(2)->Unit(benchmark::kMillisecond);

// The peer: the same records (a time record and the plotted field per output) read with pread.
void BM_PreadRecords(benchmark::State& state) {
  const std::string path = TimeDepthRun();
  const int64_t length = 4LL * kTdSegments * kTdLayers;
  const int64_t block = (kConstituents + 4) * length;
  std::vector<unsigned char> time(6033), field(static_cast<size_t>(length));
  for (auto _ : state) {
    if (state.range(0) == 1) {
      state.PauseTiming();
      testsupport::DropFromCache(path);
      state.ResumeTiming();
    }
    const int fd = ::open(path.c_str(), O_RDONLY);
    int64_t sum = 0;
    for (int64_t n = 0; n < kOutputs; ++n) {
      const int64_t offset = length + n * block;
      sum += ::pread(fd, time.data(), time.size(), offset);
      sum += ::pread(fd, field.data(), field.size(), offset + 3 * length);
    }
    ::close(fd);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PreadRecords)->Arg(1)->Arg(0)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
