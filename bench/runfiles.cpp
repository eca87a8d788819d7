// Reading a large run: the header of a sparse 8 GB run with a million output times, timed against
// the same header decoded by a short Python struct script (bench/runfiles.py) on the same file;
// random and sequential animation frames (time record plus one cell record), and a plain
// sequential read of the same file for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "postprocessor/runfiles/BigFile.h"
#include "postprocessor/runfiles/OutputRecord.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"

// Writes one large run file, then measures reading it in two stages. main first times repeated
// header reads here and in a Python child process, outside the benchmark library; the registered
// benchmarks then read frames or plain blocks through BigFile. The path and run handle are globals
// that main must fill before either stage, because the frame readers find their records through
// the handle.
extern char** environ;

namespace {

constexpr int64_t kOutputTimes = 1'000'000;
// 20 * 20 cells of 4 bytes make the 1600 bytes of a cell record.
constexpr int32_t kSegments = 20, kLayers = 20;  // records of 1600 bytes, blocks of 8000
constexpr int kHeaderReads = 20000;

// Describes just the outputs of SimpleRun and one more, numbered a million; the records between
// are never written, which leaves the file sparse. The last day equals its output number, and a
// float holds 1,000,000 exactly.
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
vesk::RunHandle g_run;
const testsupport::PlotFileLayout g_spec = BigRun();

// Microseconds per header read with our reader; negative when a read fails.
double TimeHeaderReads() {
  vesk::PortfolioItem item;
  vesk::RunHeader header;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kHeaderReads; ++i) {
    auto read = vesk::ReadPlotFileHeader(g_path, item, header, false);
    // Checks the decoded result as well as success: the end day must be that of the last output,
    // 1,000,000, and not the 2,000,000 set as the layout's endDay.
    if (!read || header.runTimes[vesk::kEndDayColumn] != kOutputTimes) return -1;
    benchmark::DoNotOptimize(read->run);
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kHeaderReads;
}

// What the Python script prints: its microseconds per header decode, or empty when it fails.
std::string TimePythonDecodes() {
  int out[2];
  if (::pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string iterations = std::to_string(kHeaderReads);
  // argv wants writable characters, so these are string copies that live until the child has
  // started. The build supplies the script's path as a macro.
  std::string python = "/usr/bin/python3", script = RUNFILES_HEADER_SCRIPT;
  char* argv[] = {python.data(), script.data(), g_path.data(), const_cast<char*>(iterations.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  char chunk[256];
  // Reads to the end before waiting, so the child cannot block on a full pipe; this ends because
  // the parent's write end is already closed.
  for (ssize_t got; (got = ::read(out[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<size_t>(got));
  ::close(out[0]);
  int status = 0;
  // The order of the tests matters: waitpid runs only if the child was started, and status is
  // looked at only once waitpid has filled it.
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// One animation frame costs two reads: the time record of output n, then its first cell record.
// The caller's buffers are reused from frame to frame.
void ReadFrame(const vesk::BigFile& file, int64_t n, vesk::OutputRecord& record, base::CellArray1<float>& cells) {
  vesk::ReadOutputRecord(g_run, n, file, record);
  vesk::ReadArrayRecord(g_run, n, 1, file, cells);
}

void BM_RandomFrames(benchmark::State& state) {
  vesk::OpenedBigFile opened = vesk::OpenBigFile(g_path);
  vesk::OutputRecord record;
  base::CellArray1<float> cells(kSegments, kLayers);
  // A fixed seed gives the same sequence of outputs in each run, so results can be compared.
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
    // Output numbers start at 1 and wrap round: 0 gives 1, 999,999 gives 1,000,000, and 1,000,000
    // gives 1 again.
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
    // ReadBlockAt changes count to the bytes it got. A full megabyte moves the offset on; a short
    // read means the end of the file, and the next read starts again at 0.
    offset = count == static_cast<int32_t>(buffer.size()) ? offset + count : 0;
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_PlainSequentialRead)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Must outlive the benchmarks, which open the file inside it.
  testsupport::ScratchFolder folder;
  g_path = folder.File("big.w2p");
  testsupport::WritePlotFile(g_path, g_spec);
  vesk::PortfolioItem item;
  vesk::RunHeader header;
  auto read = vesk::ReadPlotFileHeader(g_path, item, header, false);
  if (!read) {
    std::fprintf(stderr, "%s\n", read.error().message.c_str());
    return 1;
  }
  g_run = read->run;
  std::printf("run file: %lld bytes, %lld output times\n", static_cast<long long>(g_run.fileSize),
              static_cast<long long>(vesk::OutputCount(g_run)));

  // These run before the library sees the arguments, so a benchmark filter does not skip them.
  const double ours = TimeHeaderReads();
  const std::string python = TimePythonDecodes();
  std::printf("header read, %d times: ours %.2f us, Python struct %s us\n", kHeaderReads, ours,
              python.empty() ? "(script failed)" : python.c_str());
  std::fflush(stdout);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
