// Reading a large run: the header of a sparse 8 GB run with a million output times, random and
// sequential animation frames (time record plus one cell record), and a plain sequential read of
// the same file for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "postprocessor/runfiles/BigFile.h"
#include "postprocessor/runfiles/OutputRecord.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr int64_t kOutputTimes = 1'000'000;
constexpr int32_t kSegments = 20, kLayers = 20;  // records of 1600 bytes, blocks of 8000

testsupport::PlotFileLayout BigRun() {
  testsupport::PlotFileLayout layout = testsupport::SimpleRun(kSegments, kLayers, 1);
  layout.endDay = 2e6f;
  testsupport::OutputTimeLayout last;
  last.number = kOutputTimes;
  last.time.day = static_cast<float>(kOutputTimes);
  layout.outputs.push_back(last);
  return layout;
}

std::string g_path;
const testsupport::PlotFileLayout g_spec = BigRun();

void BM_ReadPlotFileHeader(benchmark::State& state) {
  vesk::PortfolioItem item;
  vesk::RunHeader header;
  int16_t recordHeaderLength = 0;
  for (auto _ : state) {
    bool ok = ReadPlotFileHeader(g_path, item, header, false, recordHeaderLength).ok();
    benchmark::DoNotOptimize(ok);
    if (!ok || header.runTimes[vesk::kEndDayColumn] != kOutputTimes) state.SkipWithError("header not read");
  }
}
BENCHMARK(BM_ReadPlotFileHeader)->Unit(benchmark::kMicrosecond);

void ReadFrame(const vesk::BigFile& file, int64_t n, vesk::OutputRecord& record, base::CellArray1<float>& cells) {
  const int64_t length = testsupport::RecordLengthOf(g_spec);
  const int64_t timeRecord = vesk::TimeRecordNumber(n, 1);
  vesk::ReadOutputRecord(vesk::RecordOffset(0, length, timeRecord), file, record);
  vesk::ReadArrayRecord(vesk::RecordOffset(0, length, timeRecord + 1), file, cells);
}

void BM_RandomFrames(benchmark::State& state) {
  vesk::OpenedBigFile opened = vesk::OpenBigFile(g_path);
  vesk::OutputRecord record;
  base::CellArray1<float> cells(kSegments, kLayers);
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int64_t> pick(1, kOutputTimes);
  for (auto _ : state) {
    ReadFrame(opened.file, pick(random), record, cells);
    benchmark::DoNotOptimize(record.day);
  }
  state.SetBytesProcessed(state.iterations() * (vesk::kTimeRecordBytes + 4 * kSegments * kLayers));
}
BENCHMARK(BM_RandomFrames)->Unit(benchmark::kMicrosecond);

void BM_SequentialFrames(benchmark::State& state) {
  vesk::OpenedBigFile opened = vesk::OpenBigFile(g_path);
  vesk::OutputRecord record;
  base::CellArray1<float> cells(kSegments, kLayers);
  int64_t n = 0;
  for (auto _ : state) {
    n = n % kOutputTimes + 1;
    ReadFrame(opened.file, n, record, cells);
    benchmark::DoNotOptimize(record.day);
  }
  state.SetBytesProcessed(state.iterations() * (vesk::kTimeRecordBytes + 4 * kSegments * kLayers));
}
BENCHMARK(BM_SequentialFrames)->Unit(benchmark::kMicrosecond);

void BM_PlainSequentialRead(benchmark::State& state) {
  vesk::OpenedBigFile opened = vesk::OpenBigFile(g_path);
  std::vector<unsigned char> buffer(1 << 20);
  int64_t offset = 0;
  for (auto _ : state) {
    int32_t count = static_cast<int32_t>(buffer.size());
    vesk::ReadBlockAt(opened.file, offset, count, buffer);
    offset = count == static_cast<int32_t>(buffer.size()) ? offset + count : 0;
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_PlainSequentialRead)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  testsupport::ScratchFolder folder;
  g_path = folder.File("big.w2p");
  testsupport::WritePlotFile(g_path, g_spec);
  std::printf("run file: %lld bytes, %lld output times\n",
              static_cast<long long>(vesk::OpenBigFile(g_path).size), static_cast<long long>(kOutputTimes));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
