// Writing raw full-HD frames through the AVI writer, beside dd writing the same number of bytes.
// Both end with the data on disk (fsync), so the figure is the disk's, not the page cache's.
//   RECORDER_BENCH_FRAMES  frames per run (default 10000; 6.2 MB each)
//   RECORDER_BENCH_DIR     folder for the files (default the temporary folder); they are deleted
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/Bytes.h"
#include "recorder/engine/AVIOutputFile.h"

// Times two ways of putting the same bytes on disk: a child dd process and the AVI writer called
// in this process. Each benchmark takes its own clock readings around creating, filling and
// syncing one file, then deletes the file after the clock has stopped. The frame count and folder
// come from the environment, so both sides always use the same amounts.
extern char** environ;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
// A row is 1920 * 3 = 5760 bytes, already a multiple of four, so the bitmap needs no row padding
// and a frame is 6,220,800 bytes.
constexpr uint32_t kFrameBytes = kWidth * kHeight * 3;

int Frames() {
  const char* text = std::getenv("RECORDER_BENCH_FRAMES");
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 10000;
}

std::string Folder() {
  const char* text = std::getenv("RECORDER_BENCH_DIR");
  return text != nullptr && *text ? text : std::filesystem::temp_directory_path().string();
}

// fsync works on the file, not on the descriptor, so a fresh read-only descriptor also flushes
// what the writer wrote through its own. A file that cannot be opened is passed over silently.
void SyncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Lays out a 40-byte BITMAPINFOHEADER in little pieces: 24 bytes of fields up to the image size,
// then 16 zero bytes for the rest.
std::string BitmapInfo() {
  std::string out;
  base::AppendU32(out, 40);
  base::AppendI32(out, kWidth);
  base::AppendI32(out, kHeight);
  base::AppendU16(out, 1);
  base::AppendU16(out, 24);
  base::AppendU32(out, 0);
  base::AppendU32(out, kFrameBytes);
  out.append(16, '\0');
  return out;
}

void BM_AviWriterRawFrames(benchmark::State& state) {
  const int frames = Frames();
  const std::string path = Folder() + "/bench_recorder.avi";
  const std::string frame(kFrameBytes, '\x5a');
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    {
      // The inner block destroys the writer and its file before the sync, so work done in their
      // destructors is both timed and flushed.
      reelsp2::AVIOutputFile writer;
      auto* video = writer.CreateVideoStream();
      const std::string format = BitmapInfo();
      video->SetFormat(format.data(), int32_t(format.size()));
      reelsp2::AVIStreamHeader header;
      header.fccType = reelsp2::FourCC("vids");
      header.fccHandler = reelsp2::FourCC("DIB ");
      header.dwScale = 1000;
      // Rate over scale gives 25000 / 1000 = 25 frames a second.
      header.dwRate = 25000;
      video->SetStreamInfo(header);
      reelsp2::SampleFileIO file(path);
      writer.Init(&file);
      for (int i = 0; i < frames; ++i) video->Write(1, frame.data(), kFrameBytes, 1);
      writer.Finalize();
    }
    SyncFile(path);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::filesystem::remove(path);
  }
  // The 64-bit cast comes first because 10000 frames are about 62.2 GB, far beyond 32 bits.
  state.SetBytesProcessed(int64_t(state.iterations()) * frames * kFrameBytes);
}

void BM_DdSameBytes(benchmark::State& state) {
  const int frames = Frames();
  const std::string path = Folder() + "/bench_dd.raw";
  // One dd block is one frame, and conv=fsync makes dd flush before it exits, matching SyncFile on
  // the other side.
  const std::string of = "of=" + path, bs = "bs=" + std::to_string(kFrameBytes),
                    count = "count=" + std::to_string(frames);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const char* argv[] = {"dd", "if=/dev/zero", of.c_str(), bs.c_str(), count.c_str(), "conv=fsync",
                          "status=none", nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "dd", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      state.SkipWithError("dd cannot be started");
      break;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::filesystem::remove(path);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * frames * kFrameBytes);
}

}  // namespace

// One iteration is enough, since each already writes the full set of frames.
BENCHMARK(BM_DdSameBytes)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_AviWriterRawFrames)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
