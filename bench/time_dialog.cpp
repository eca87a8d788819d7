// The time dialog of a long run and the click that adds an item at a cell: building the list of a
// million output times and finding the entry nearest a typed day (each against the plain loop over
// a vector that a reader would write first), and the read of the clicked time record at an offset
// past 4 GiB in a sparse 6 GiB run with the hit test on it (against a bare pread of its bytes).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "postprocessor/dialogs/TimeDialog.h"
#include "postprocessor/runfiles/BigFile.h"
#include "postprocessor/runfiles/OutputRecord.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/windows/AddItemAtClick.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SectionRun.h"

namespace {

constexpr double kOutputs = 1'000'000;
constexpr double kStep = 0.25;

void BM_BuildOutputTimes(benchmark::State& state) {
  vesk::TimeDialogState times;
  for (auto _ : state) {
    vesk::BuildOutputTimes(times, 1, 1 + (kOutputs - 1) * kStep, kStep, kStep / 4);
    benchmark::DoNotOptimize(times.outputTimes[static_cast<size_t>(times.outputTimeCount)]);
  }
  if (times.outputTimeCount != kOutputs) state.SkipWithError("wrong count");
}
BENCHMARK(BM_BuildOutputTimes)->Unit(benchmark::kMillisecond);

void BM_PeerVectorOfTimes(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(kOutputs));
    for (double t = 1; times.size() < static_cast<size_t>(kOutputs); t += kStep) times.push_back(t);
    benchmark::DoNotOptimize(times.back());
  }
}
BENCHMARK(BM_PeerVectorOfTimes)->Unit(benchmark::kMillisecond);

// One keystroke: the nearest entry to the typed day, the whole list searched.
void BM_NearestTypedTime(benchmark::State& state) {
  vesk::TimeDialogState times;
  vesk::BuildOutputTimes(times, 1, 1 + (kOutputs - 1) * kStep, kStep, kStep / 4);
  for (auto _ : state) benchmark::DoNotOptimize(vesk::FindTypedTime(times, "187654.3"));
}
BENCHMARK(BM_NearestTypedTime)->Unit(benchmark::kMillisecond);

void BM_PeerNearestInVector(benchmark::State& state) {
  std::vector<double> times;
  for (double t = 1; times.size() < static_cast<size_t>(kOutputs); t += kStep) times.push_back(t);
  for (auto _ : state) {
    const double target = std::strtod("187654.3", nullptr);
    size_t best = 0;
    for (size_t i = 1; i < times.size(); ++i)
      if (std::fabs(times[i] - target) < std::fabs(times[best] - target)) best = i;
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_PeerNearestInVector)->Unit(benchmark::kMillisecond);

// The section run with the shown output time's record past 4 GiB in a sparse file of 6 GiB.
struct SparseRun {
  testsupport::ScratchFolder folder;
  std::string path = folder.File("far.w2p");
  int64_t outputTime = 0;
  vesk::PortfolioItem item;
  vesk::RunHeader header;
  vesk::RunHandle run;

  SparseRun() {
    testsupport::PlotFileLayout layout = testsupport::SectionRun();
    const int64_t block = testsupport::TimeRecordOffset(layout, 2) - testsupport::TimeRecordOffset(layout, 1);
    outputTime = (int64_t(4) << 30) / block + 1000;
    testsupport::OutputTimeLayout far = layout.outputs.front();
    far.number = outputTime;
    far.time.day = static_cast<float>(outputTime);
    layout.outputs = {layout.outputs.front(), far};
    layout.endDay = static_cast<float>(outputTime);
    layout.fileLength = int64_t(6) << 30;
    testsupport::WritePlotFile(path, layout);
    auto read = vesk::ReadPlotFileHeader(path, item, header, false);
    if (!read) std::abort();
    run = read->run;
  }
};

void BM_ClickedCellPastFourGigabytes(benchmark::State& state) {
  const SparseRun sparse;
  const vesk::ClickedWindowRange range{-1000, 1e6f, false};
  const double x = (sparse.header.segmentBoundaryDistance[4] + sparse.header.segmentBoundaryDistance[5]) / 2;
  if (vesk::TimeRecordOffset(sparse.run, sparse.outputTime) <= (int64_t(4) << 30)) std::abort();
  for (auto _ : state) {
    vesk::OpenedBigFile opened = vesk::OpenBigFile(sparse.path);
    vesk::OutputRecord record;
    if (!vesk::ReadOutputRecord(sparse.run, sparse.outputTime, opened.file, record)) std::abort();
    const auto cell = vesk::FindClickedCell(sparse.header, record, 1, range, x, 70);
    if (!cell || cell->segment != 4) std::abort();
    benchmark::DoNotOptimize(cell);
  }
}
BENCHMARK(BM_ClickedCellPastFourGigabytes)->Unit(benchmark::kMicrosecond);

void BM_PeerPreadOfTheRecord(benchmark::State& state) {
  const SparseRun sparse;
  const int64_t offset = vesk::TimeRecordOffset(sparse.run, sparse.outputTime);
  std::vector<char> bytes(vesk::kTimeRecordBytes);
  for (auto _ : state) {
    const int fd = ::open(sparse.path.c_str(), O_RDONLY);
    benchmark::DoNotOptimize(::pread(fd, bytes.data(), bytes.size(), offset));
    ::close(fd);
  }
}
BENCHMARK(BM_PeerPreadOfTheRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
