// The Export command's table of a Time Series window: ten curves of ten years at 15 minutes
// (350,400 points each) written to "windowN.dat", beside the same bytes written in one go and
// copied by dd; and the workbook of the table streamed from that file, whose memory must not grow
// with the table: a quarter of the points (2.5 years) beside all of them.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <string>

#include "platform/base/TextFile.h"
#include "platform/spreadsheet/WorkbookWriter.h"
#include "platform/system/Process.h"
#include "postprocessor/portfolio/CurveTable.h"

namespace {

constexpr int kWindow = 3;
constexpr int kCurves = 10;
constexpr int32_t kPoints = 350400;

// Days of the year with fractions, and temperatures of a few digits, some negative.
vesk::CurveStore MakeStore(int32_t points) {
  vesk::CurveStore s;
  for (int j = 1; j <= kCurves; ++j) {
    const int k = vesk::CurveNumber(kWindow, j);
    for (int32_t i = 0; i < points; ++i)
      vesk::AppendCurvePoint(s, k, 1.0f + static_cast<float>(i) / 96.0f, static_cast<float>((i % 3000) * 0.0117 - 4.5 + j));
    s.curveSourceKey[kWindow][static_cast<size_t>(j)] = "run";
  }
  return s;
}

const vesk::CurveStore& Store() {
  static const vesk::CurveStore store = MakeStore(kPoints);
  return store;
}

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))).string();
}

void BM_ExportTable(benchmark::State& state) {
  const vesk::CurveStore& store = Store();
  const std::string path = TempPath("bench_export_table_");
  for (auto _ : state) {
    const auto lines = vesk::CurveTableLines(store, kWindow, kCurves);
    if (!lines || !base::WriteLines(path, lines.value())) state.SkipWithError("the table was not written");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ExportTable)->Unit(benchmark::kMillisecond)->UseRealTime();

std::string TableBytes() {
  const auto lines = vesk::CurveTableLines(Store(), kWindow, kCurves);
  std::string bytes;
  for (const std::string& line : lines.value()) bytes += line + "\r\n";
  return bytes;
}

void BM_SameBytesInOneWrite(benchmark::State& state) {
  const std::string bytes = TableBytes();
  const std::string path = TempPath("bench_export_bytes_");
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SameBytesInOneWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// dd copying the table's bytes to disk and flushing them, as the export's replacement file does.
void BM_DdOfTheSameBytes(benchmark::State& state) {
  const std::string bytes = TableBytes();
  const std::string source = TempPath("bench_export_dd_in_"), target = TempPath("bench_export_dd_out_");
  if (!base::WriteBytes(source, bytes)) state.SkipWithError("the bytes were not written");
  sys::StartOptions wait;
  wait.wait = sys::StartWait::Wait;
  for (auto _ : state) {
    const sys::StartResult run =
        sys::StartProgram({"dd", "if=" + source, "of=" + target, "bs=1M", "conv=fsync", "status=none"}, wait);
    if (!run.started || run.exitCode != 0) state.SkipWithError("dd did not run");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
  std::filesystem::remove(source);
  std::filesystem::remove(target);
}
BENCHMARK(BM_DdOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

std::map<std::string, long> MemoryKilobytes() {
  std::map<std::string, long> figures;
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmHWM:" || key == "VmRSS:") {
      status >> value;
      figures[key] = value;
    }
  }
  return figures;
}

// The sheet of the table file for range(0) quarters of the points; the peak resident memory is
// reset to what the process holds before each workbook, so the counters tell what the workbook
// itself added at its peak.
void BM_TableWorkbook(benchmark::State& state) {
  const int32_t points = kPoints / 4 * static_cast<int32_t>(state.range(0));
  const std::string table = TempPath("bench_export_sheet_dat_"), book = TempPath("bench_export_sheet_") + ".xlsx";
  {
    const auto lines = vesk::CurveTableLines(MakeStore(points), kWindow, kCurves);
    if (!lines || !base::WriteLines(table, lines.value())) state.SkipWithError("the table was not written");
  }
  const std::vector<std::string> legends(kCurves, "Temperature at segment 12");
  long added = 0, held = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Freed memory the heap still holds would take the workbook's allocations unseen.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    held = MemoryKilobytes()["VmRSS:"];
    state.ResumeTiming();
    spreadsheet::SheetStream sheet(book, "Export");
    if (!vesk::WriteCurveTableSheet(table, legends, sheet) || !sheet.Finish()) state.SkipWithError("no workbook");
    state.PauseTiming();
    added = std::max(added, MemoryKilobytes()["VmHWM:"] - held);
    state.ResumeTiming();
  }
  state.counters["rows"] = points + 1;
  state.counters["xlsx_MB"] = static_cast<double>(std::filesystem::file_size(book)) / 1e6;
  state.counters["held_before_MB"] = static_cast<double>(held) / 1024;
  state.counters["peak_added_MB"] = static_cast<double>(added) / 1024;
  std::filesystem::remove(table);
  std::filesystem::remove(book);
}
BENCHMARK(BM_TableWorkbook)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
