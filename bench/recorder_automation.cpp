// Frames recorded one call at a time through the recorder's automation object, as the
// post-processor records its animations: the round trip of CaptureSingleFrame for a 1600 x 1000
// area (the answer comes after the frame is grabbed and written), and the calls a second, with
// raw frames ("DIB ") and with Video 1 ("MSVC"); beside them a bare grab of the same area.
// Run on a bus that starts the build tree's recorder, on a display of at least 1600 x 1000:
//   tests/support/with_bus.sh build/rel/share build/rel/bench/bench_recorder_automation
//   RECORDER_BENCH_FRAMES  frames of each recording (default 200)
//   RECORDER_BENCH_DIR     folder for the files (default /dev/shm, a tmpfs); they are deleted
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/automation/AutomationClient.h"
#include "platform/automation/Reelsp2Application.h"
#include "platform/forms/Application.h"
#include "platform/screen/Display.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace automation;

constexpr int kAreaWidth = 1600;
constexpr int kAreaHeight = 1000;

int Frames() {
  const char* text = std::getenv("RECORDER_BENCH_FRAMES");
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 200;
}

std::string Folder() {
  const char* text = std::getenv("RECORDER_BENCH_DIR");
  return text != nullptr && *text ? text : "/dev/shm";
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double SelfCpu() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// CPU seconds a process has used so far, from /proc.
double ProcessCpu(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  double ticks = 0;
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::atof(field.c_str());
  }
  return ticks / double(::sysconf(_SC_CLK_TCK));
}

pid_t ProcessOf(const std::string& connection) {
  const std::string command =
      "gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus --method "
      "org.freedesktop.DBus.GetConnectionUnixProcessID " + connection;
  FILE* out = ::popen(command.c_str(), "r");
  if (out == nullptr) return 0;
  char line[128] = {};
  const bool read = std::fgets(line, sizeof line, out) != nullptr;
  ::pclose(out);
  const char* at = read ? std::strchr(line, ' ') : nullptr;
  return at != nullptr ? pid_t(std::atol(at + 1)) : 0;
}

struct Figures {
  double medianMs = 0;
  double p95Ms = 0;
  double callsPerSecond = 0;
  double recorderCpuMsPerFrame = 0;
  double clientCpuMsPerFrame = 0;
};

bool Record(const std::string& compressor, Figures& figures) {
  auto created = AutomationObject::Create(Reelsp2Application());
  if (!created) {
    std::fprintf(stderr, "no recorder: %s\n", created.error().message.c_str());
    return false;
  }
  AutomationObject& object = *created.value();
  const pid_t recorder = ProcessOf(object.ServerName());
  const std::string file = Folder() + "/bench_automation_" + std::to_string(::getpid()) + ".avi";
  object.Call(kDisableHotKeys);
  for (const auto& [dispid, value] : std::initializer_list<std::pair<int32_t, Value>>{
           {kFileName, file}, {kStartX, int16_t(0)}, {kStartY, int16_t(0)}, {automation::kWidth, int16_t(kAreaWidth)},
           {automation::kHeight, int16_t(kAreaHeight)}, {kFlashRect, false}, {kPlaybackRate, 25.0}, {kCompQuality, int16_t(85)},
           {kIncrementFileName, false}, {kRecordSound, false}, {kRecordCursor, false}, {kCompressor, compressor}}) {
    object.Put(dispid, value);
  }
  object.Call(kPauseRec);
  const int frames = Frames();
  std::vector<double> times;
  const double recorderCpu = ProcessCpu(recorder), clientCpu = SelfCpu();
  const auto start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    const auto t0 = Clock::now();
    auto ok = object.Call(kCaptureSingleFrame);
    times.push_back(Ms(Clock::now() - t0));
    if (!ok || ok.value() != Value(true)) {
      std::fprintf(stderr, "frame %d failed\n", i);
      return false;
    }
  }
  const double wall = Ms(Clock::now() - start);
  figures.recorderCpuMsPerFrame = (ProcessCpu(recorder) - recorderCpu) * 1000 / frames;
  figures.clientCpuMsPerFrame = (SelfCpu() - clientCpu) * 1000 / frames;
  object.Call(kStopRec);
  std::sort(times.begin(), times.end());
  figures.medianMs = times[times.size() / 2];
  figures.p95Ms = times[times.size() * 95 / 100];
  figures.callsPerSecond = frames * 1000.0 / wall;
  std::error_code ec;
  std::filesystem::remove(file, ec);
  return true;
}

double BareGrabMs() {
  auto display = screen::Display::Open();
  if (!display) return -1;
  auto grabber = screen::ScreenGrabber::Open(*display.value(), kAreaWidth, kAreaHeight);
  if (!grabber) return -1;
  std::vector<double> times;
  for (int i = 0; i < 100; ++i) {
    const auto t0 = Clock::now();
    grabber.value()->Grab(0, 0);
    times.push_back(Ms(Clock::now() - t0));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() try {
  forms::EnsureApplication();
  std::printf("bare grab of %d x %d: median %.2f ms\n", kAreaWidth, kAreaHeight, BareGrabMs());
  for (const char* compressor : {"DIB ", "MSVC"}) {
    Figures f;
    if (!Record(compressor, f)) return 1;
    std::printf("CaptureSingleFrame \"%s\" %d x %d, %d frames: round trip median %.2f ms, 95%% %.2f ms; "
                "%.1f calls/s; recorder CPU %.2f ms/frame, client CPU %.2f ms/frame\n",
                compressor, kAreaWidth, kAreaHeight, Frames(), f.medianMs, f.p95Ms, f.callsPerSecond,
                f.recorderCpuMsPerFrame, f.clientCpuMsPerFrame);
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench_recorder_automation: %s\n", error.what());
  return 1;
}
