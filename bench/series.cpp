// Curve plots over large runs, each timed against a plain peer reading the same bytes of the same
// file in the same run:
//   1. ten companion time series from a 2 GB run of 8,760 outputs, headless: warm against
//      numpy.memmap reading the same cells in a fresh process (bench/series_numpy.py), cold against
//      a pread loop over the same byte ranges (each time record and the layers of the cell record
//      that the ten columns span);
//   2. a dam releases plot over 100,000 output times, cold, against a pread loop of the same
//      time records;
//   3. a zone volume plot of 5,000 outputs at 200 x 100 cells with three criteria, cold, against a
//      pread loop of the same records;
//   4. the curve store appending 999,999 points, and its peak memory.
// Cold means the file's pages were dropped from the page cache (fdatasync, then
// POSIX_FADV_DONTNEED) just before. Figures are wall and CPU (user + system) seconds.
//
// usage: bench_series [scratch folder]   (the runs take about 8 GB there while they exist)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/DamReleasesPlot.h"
#include "postprocessor/render/TimeSeriesExtraction.h"
#include "postprocessor/render/ZonePlot.h"
#include "postprocessor/state.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/PlotFileWriter.h"

extern char** environ;

namespace {

using namespace vesk;

struct Figures {
  double wall = 0, cpu = 0;
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

template <class F>
Figures Time(F&& f) {
  const double cpu = CpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  f();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), CpuSeconds() - cpu};
}

void Print(const char* what, const Figures& f) { std::printf("  %-58s wall %8.3f s  cpu %8.3f s\n", what, f.wall, f.cpu); }

void Evict(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

float Bits(int value) { return std::bit_cast<float>(static_cast<int32_t>(value)); }

// A run of one branch over segments 2..S-1 whose every output stands at 100 over layers 2 to
// bottom(s), written block by block so that no image of the file is held in memory. cellRecords
// says which cell records of a block are written; the others stay holes.
struct BigRun {
  int32_t segments = 0, layers = 0;
  std::vector<int32_t> codes;
  int64_t outputs = 0;
  std::vector<bool> cellRecordsWritten;
  int BottomLayer(int s) const { return std::min(layers - 1, layers / 2 + s % 8); }
};

testsupport::PlotFileLayout Layout(const BigRun& run) {
  testsupport::PlotFileLayout l = testsupport::SimpleRun(run.segments, run.layers, 0);
  l.outputs.clear();
  l.layerValues.clear();
  for (int k = 1; k <= run.layers; ++k) l.layerValues.push_back(102.0f - 2.0f * float(k - 1));
  l.constituentCodes = run.codes;
  l.endDay = float(run.outputs);
  return l;
}

bool WriteBigRun(const std::string& path, const BigRun& run) {
  const testsupport::PlotFileLayout layout = Layout(run);
  const testsupport::PlotFileImage head = testsupport::BuildPlotFile(layout);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  for (const auto& [offset, bytes] : head.chunks) {
    if (::pwrite(fd, bytes.data(), bytes.size(), offset) != ssize_t(bytes.size())) return false;
  }
  const int64_t length = testsupport::RecordLengthOf(layout);
  const int nc = int(run.codes.size()), lv = layout.leadingValues, ns = run.segments;
  std::vector<unsigned char> time(static_cast<size_t>(length), 0);
  std::vector<float> cells(static_cast<size_t>(ns) * size_t(run.layers));
  auto put = [&](size_t at, float v) { std::memcpy(&time[at], &v, 4); };
  auto value = [&](int j, float v) { put(29 + 4 * size_t(j), v); };
  for (int64_t n = 1; n <= run.outputs; ++n) {
    const int64_t offset = testsupport::TimeRecordOffset(layout, n);
    put(0, float(n));
    put(4, float(n));
    std::memcpy(&time[8], "January  ", 9);
    const int32_t dayOfMonth = 1, year = 2000;
    std::memcpy(&time[17], &dayOfMonth, 4);
    std::memcpy(&time[21], &year, 4);
    put(25, Bits(2));
    value(1, Bits(ns - 1));
    for (int s = 1; s <= ns; ++s) {
      value(1 + s, Bits(run.BottomLayer(s)));
      value(2 + lv + ns + 1 + s, 100);
      value(2 + lv + 2 * ns + 1 + s, Bits(2));
    }
    value(ns + 2, float(10 + n % 7));  // release flow
    value(ns + 3, float(12 + n % 5));  // release temperature
    if (::pwrite(fd, time.data(), time.size(), offset) != ssize_t(time.size())) return false;
    for (int p = 1; p <= nc + 3; ++p) {
      if (!run.cellRecordsWritten[size_t(p - 1)]) continue;
      for (int k = 1; k <= run.layers; ++k)
        for (int s = 1; s <= ns; ++s) cells[size_t((k - 1) * ns + s - 1)] = float(int64_t{p} * 10 + (s + k + n) % 9);
      if (::pwrite(fd, cells.data(), 4 * cells.size(), offset + p * length) != ssize_t(4 * cells.size())) return false;
    }
  }
  ::ftruncate(fd, testsupport::TimeRecordOffset(layout, run.outputs + 1));
  ::close(fd);
  return true;
}

void SetUpItem(int i, const std::string& folder, int16_t type, int16_t code, int16_t position) {
  PortfolioItem& it = portfolio.item[size_t(i)];
  it.itemWindow = 1;
  it.itemFolder = folder + "/";
  it.itemRunName = "big";
  it.itemModelType = kPlotFileRun;
  it.itemPlotType = type;
  it.itemBranch = 1;
  it.itemConstituent = code;
  it.itemConstituentPosition = position;
  portfolio.itemCount = int16_t(std::max<int>(portfolio.itemCount, i));
}

// 1. Ten companion time series.
void CompanionSeries(const std::string& folder) {
  const BigRun run{120, 64, {1, 5, 12, 135}, 8760, {true, true, true, true, true, true, true}};
  const std::string path = folder + "/big.w2p";
  std::printf("Ten companion time series, %lld outputs at %d x %d cells:\n", (long long)run.outputs, run.segments, run.layers);
  if (!WriteBigRun(path, run)) return void(std::printf("  cannot write %s\n", path.c_str()));
  std::printf("  run file %.2f GB\n", double(std::filesystem::file_size(path)) / 1e9);
  ResetProgramState();
  portfolio.window[1].xMin = 0, portfolio.window[1].xMax = 1e6f;
  for (int i = 1; i <= 10; ++i) {
    SetUpItem(i, folder, kTimeSeries, 1, 1);
    portfolio.item[size_t(i)].itemPlotOptions[2] = -3;
    portfolio.item[size_t(i)].itemPlotOptions[3] = 10 * i;
  }
  if (!ReadPlotFileHeader(path, 1)) return;
  int64_t points = 0;
  const PlotFrame frame = PlotFrameOf(1);
  const FrameItem& main = frame.items.front();
  auto ours = [&] {
    const auto companions = RegisterCompanions(frame, main, 1, path);
    ReadSeries(frame, main, 1, path, "key", companions, {[&](float, float) { ++points; }, {}});
  };
  // The byte ranges the pass reads: every time record, and the layers 2..deepest bottom of the
  // ten columns of the constituent's cell record.
  int deepest = 2;
  for (int i = 1; i <= 10; ++i) deepest = std::max(deepest, run.BottomLayer(10 * i + 1));
  const RunHandle handle = runs.runHandle[1];
  const size_t span = size_t(deepest - 1) * size_t(run.segments) * 4;
  std::vector<unsigned char> timeBytes(kTimeRecordBytes), cellBytes(span);
  auto peer = [&] {
    const int fd = ::open(path.c_str(), O_RDONLY);
    for (int64_t n = 1; n <= run.outputs; ++n) {
      if (::pread(fd, timeBytes.data(), timeBytes.size(), TimeRecordOffset(handle, n)) <= 0) break;
      if (::pread(fd, cellBytes.data(), span, CellRecordOffset(handle, n, 1) + int64_t(run.segments) * 4) <= 0) break;
    }
    ::close(fd);
  };
  ours();
  std::printf("  %lld points of the main curve, %d companions of %d points\n", (long long)points, 9,
              sharedDrawData.curves.curvePointCount[2]);
  Print("ours, warm", Time(ours));
  // numpy.memmap in a fresh process, the same cells.
  std::vector<std::string> args = {"/usr/bin/python3", SERIES_NUMPY_SCRIPT, path, std::to_string(handle.recordHeaderLength),
                                   std::to_string(handle.recordLength), std::to_string(handle.constituentCount),
                                   std::to_string(run.segments), std::to_string(run.outputs), "21"};
  for (int i = 1; i <= 10; ++i) args.push_back(std::to_string(10 * i + 1));
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const Figures numpy = Time([&] {
    pid_t pid = 0;
    if (posix_spawn(&pid, "/usr/bin/python3", nullptr, nullptr, argv.data(), environ) != 0) return;
    int status = 0;
    waitpid(pid, &status, 0);
  });
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  std::printf("  %-58s wall %8.3f s  cpu %8.3f s\n", "numpy.memmap, warm, fresh process", numpy.wall,
              double(children.ru_utime.tv_sec + children.ru_stime.tv_sec) +
                  1e-6 * double(children.ru_utime.tv_usec + children.ru_stime.tv_usec));
  Evict(path);
  Print("ours, cold", Time(ours));
  Evict(path);
  Print("pread loop of the same ranges, cold", Time(peer));
  Evict(path);
  Print("ours, cold (again)", Time(ours));
  std::filesystem::remove(path);
}

// 2. Dam releases over 100,000 output times: only the time records are data, the cells are holes.
void DamReleases(const std::string& folder, testsupport::NullPlotWindow& window) {
  const BigRun run{40, 40, {1}, 100000, {false, false, false, false}};
  const std::string path = folder + "/big.w2p";
  std::printf("Dam releases over %lld outputs:\n", (long long)run.outputs);
  if (!WriteBigRun(path, run)) return void(std::printf("  cannot write %s\n", path.c_str()));
  ResetProgramState();
  programSettings.dataFolder = folder;
  plotDevices.currentPlotForm = &window;
  programFlags.currentWindow = 1;
  portfolio.window[1].xMin = 0, portfolio.window[1].xMax = float(run.outputs);
  portfolio.window[1].yMax = 20;
  window.Canvas().SetScale(0, 25, double(run.outputs), 0);
  SetUpItem(1, folder, kDamReleases, 22, 0);
  if (!ReadPlotFileHeader(path, 1)) return;
  const RunHandle handle = runs.runHandle[1];
  auto ours = [&] {
    const PlotFrame frame = PlotFrameOf(1);
    RenderArea area{.window = 1, .device = 0, .surface = window.Canvas(), .frame = frame, .legendRows = 2, .printerText = {}};
    DrawDamReleasesPlot(area);
  };
  std::vector<unsigned char> bytes(kTimeRecordBytes);
  auto peer = [&] {
    const int fd = ::open(path.c_str(), O_RDONLY);
    for (int64_t n = 1; n <= run.outputs; ++n) {
      if (::pread(fd, bytes.data(), bytes.size(), TimeRecordOffset(handle, n)) <= 0) break;
    }
    ::close(fd);
  };
  Evict(path);
  Print("ours (drawn on an offscreen window), cold", Time(ours));
  std::printf("  %d points stored\n", sharedDrawData.curves.curvePointCount[1]);
  Evict(path);
  Print("pread loop of the same time records, cold", Time(peer));
  Evict(path);
  Print("ours, cold (again)", Time(ours));
  std::filesystem::remove(path);
}

// 3. A zone volume plot: cell volumes and three criteria, one of them temperature.
void ZoneVolume(const std::string& folder, testsupport::NullPlotWindow& window) {
  const BigRun run{200, 100, {1, 12, 135}, 5000, {true, true, true, true, false, false}};
  const std::string path = folder + "/big.w2p";
  std::printf("Zone volume over %lld outputs at %d x %d cells, three criteria:\n", (long long)run.outputs, run.segments,
              run.layers);
  if (!WriteBigRun(path, run)) return void(std::printf("  cannot write %s\n", path.c_str()));
  ResetProgramState();
  programSettings.dataFolder = folder;
  plotDevices.currentPlotForm = &window;
  programFlags.currentWindow = 1;
  PlotWindowSettings& s = portfolio.window[1];
  s.xMin = 0, s.xMax = float(run.outputs);
  s.criteriaConstituent1 = 1, s.criteriaLowerBound1 = 10, s.criteriaUpperBound1 = 16;
  s.criteriaConstituent2 = 12, s.criteriaLowerBound2 = 20, s.criteriaUpperBound2 = 26;
  s.criteriaConstituent3 = 22, s.criteriaLowerBound3 = 40, s.criteriaUpperBound3 = 48;
  window.Canvas().SetScale(0, 2e6, double(run.outputs), 0);
  SetUpItem(1, folder, kZoneVolume, 135, 3);
  if (!ReadPlotFileHeader(path, 1)) return;
  const RunHandle handle = runs.runHandle[1];
  auto ours = [&] {
    const PlotFrame frame = PlotFrameOf(1);
    RenderArea area{.window = 1, .device = 0, .surface = window.Canvas(), .frame = frame, .legendRows = 2, .printerText = {}};
    DrawZonePlot(area, ZonePlotMode::ZoneVolume);
  };
  std::vector<unsigned char> bytes(size_t(handle.recordLength));
  auto peer = [&] {
    const int fd = ::open(path.c_str(), O_RDONLY);
    for (int64_t n = 1; n <= run.outputs; ++n) {
      if (::pread(fd, bytes.data(), kTimeRecordBytes, TimeRecordOffset(handle, n)) <= 0) break;
      for (int p : {3, 1, 2, 4}) ::pread(fd, bytes.data(), bytes.size(), CellRecordOffset(handle, n, p));
    }
    ::close(fd);
  };
  Evict(path);
  Print("ours (drawn on an offscreen window), cold", Time(ours));
  Evict(path);
  Print("pread loop of the same records, cold", Time(peer));
  Evict(path);
  Print("ours, cold (again)", Time(ours));
  std::filesystem::remove(path);
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// 4. The curve store: time per point for growing curves, and the peak memory of the longest.
void CurveStoreAppends() {
  std::printf("Curve store appends:\n");
  const long before = PeakKilobytes();
  for (int32_t n : {250000, 500000, 999999}) {
    CurveStore store;
    const Figures f = Time([&] {
      for (int32_t p = 1; p <= n; ++p) AppendCurvePoint(store, 1, float(p), float(p));
    });
    std::printf("  %7d points: wall %.4f s (%.2f ns a point), capacity %d, arrays of %zu bytes\n", n, f.wall,
                1e9 * f.wall / n, store.curveCapacity[1], 2 * sizeof(float) * store.curvePoints[1].x.capacity());
  }
  std::printf("  peak memory of the process grew by %ld KB\n", PeakKilobytes() - before);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
  forms::EnsureApplication();
  CurveStoreAppends();
  testsupport::NullPlotWindow window(1200, 700);
  CompanionSeries(folder);
  DamReleases(folder, window);
  ZoneVolume(folder, window);
  return 0;
}
