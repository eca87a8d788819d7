// An AVI recording of six Animation windows of 200 x 100 cells tiled over a full-HD screen, as
// AVI Recording makes it: one animation tick (six frame steps, their overlays, all windows shown
// and the display synchronised) and one CaptureSingleFrame of the whole screen, through the
// build's recorder, with raw frames ("DIB ") and with Video 1 ("MSVC", the recorder's default).
// Beside it, the peer: the MSVC encoder alone compressing full-HD frames of the same windows, with
// no drawing, no grab and no bus. Prints frames a second and milliseconds a frame.
// Run on a bus that starts the build tree's recorder, on a 1920 x 1080 X display:
//   QT_QPA_PLATFORM=xcb tests/support/with_bus.sh build/rel/share build/rel/bench/bench_avi_recording
//   AVI_BENCH_FRAMES  frames of each recording (default 200)
#include <unistd.h>

#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/automation/AutomationClient.h"
#include "platform/automation/Reelsp2Application.h"
#include "platform/forms/Application.h"
#include "platform/forms/DisplaySync.h"
#include "platform/graphics/SurfaceImage.h"
#include "platform/media/VideoEncoder.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/state.h"
#include "bench/SixAnimationWindows.h"

namespace {

using namespace vesk;
using Clock = std::chrono::steady_clock;

using namespace sixwindows;

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;

int Frames() {
  const char* text = std::getenv("AVI_BENCH_FRAMES");
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 200;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The recorder as AVI Recording drives it, but with the compressor chosen here.
class BenchRecorder : public RecorderClient {
 public:
  explicit BenchRecorder(std::unique_ptr<automation::AutomationObject> object) : m_object(std::move(object)) {}
  bool CaptureSingleFrame() override {
    const auto start = Clock::now();
    auto ok = m_object->Call(automation::kCaptureSingleFrame);
    captureMs += Ms(Clock::now() - start);
    return ok && ok.value() == automation::Value(true);
  }
  double captureMs = 0;  // the round trips of the frame requests, in all
  int16_t StopRec() override {
    m_object->Call(automation::kStopRec);
    return 1;
  }

 private:
  std::unique_ptr<automation::AutomationObject> m_object;
};

std::unique_ptr<BenchRecorder> StartRecorder(const std::string& compressor, const std::string& file) {
  using namespace automation;
  auto created = AutomationObject::Create(Reelsp2Application());
  if (!created) {
    std::fprintf(stderr, "no recorder: %s\n", created.error().message.c_str());
    return nullptr;
  }
  AutomationObject& object = *created.value();
  object.Call(kDisableHotKeys);
  for (const auto& [dispid, value] : std::initializer_list<std::pair<int32_t, Value>>{
           {kFileName, file}, {kStartX, int16_t(0)}, {kStartY, int16_t(0)},
           {automation::kWidth, int16_t(kScreenWidth)}, {automation::kHeight, int16_t(kScreenHeight)},
           {kFlashRect, false}, {kPlaybackRate, int16_t(10)}, {kCompQuality, int16_t(100)},
           {kIncrementFileName, false}, {kRecordSound, false}, {kRecordCursor, false}, {kCompressor, compressor}}) {
    object.Put(dispid, value);
  }
  object.Call(kPauseRec);
  for (int i = 0; i < 200 && object.Call(kGetRecordState).value() != Value(int16_t(2)); ++i) forms::Application::DoEvents();
  return std::make_unique<BenchRecorder>(std::move(created.value()));
}

// Milliseconds a tick, recording when a recorder is set; with sync, not recording, each tick
// waits for the display as a recorded one does.
double Ticks(ProgramForms& forms, int frames, bool sync = false) {
  const auto start = Clock::now();
  for (int i = 1; i <= frames; ++i) {
    // Back to the start before the run ends, wherever the previous measurement left the frames:
    // the end of the run stops the animation and writes its traces, which is not a tick's work.
    if (NearTheEnd()) Rewind();
    forms.frmadd.animationtimer_Timer();
    if (sync) forms::SyncWithDisplay();
  }
  return Ms(Clock::now() - start) / frames;
}

// The screen as the windows show it, as 24-bit DIBs: frames of the animation for the encoder.
std::vector<std::vector<uint8_t>> ScreenFrames(ProgramForms& forms, int count) {
  std::vector<std::vector<uint8_t>> frames;
  const uint32_t stride = media::DibStride(kScreenWidth, 24);
  for (int i = 0; i < count; ++i) {
    forms.frmadd.animationtimer_Timer();
    QImage screen(kScreenWidth, kScreenHeight, QImage::Format_ARGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    for (int w = 1; w <= kPlotWindows; ++w) {
      const window1& plot = forms.PlotWindow(w);
      painter.drawImage(plot.Left() / kTwipsPerPixel, plot.Top() / kTwipsPerPixel,
                        graphics::ImageOf(const_cast<window1&>(plot).Canvas()));
    }
    painter.end();
    std::vector<uint8_t> dib(size_t{stride} * kScreenHeight);
    media::BgraToDib(screen.constBits(), kScreenWidth, kScreenHeight, 24, dib.data());
    frames.push_back(std::move(dib));
  }
  return frames;
}

double EncoderAloneMs(const std::vector<std::vector<uint8_t>>& frames, int count) {
  auto encoder = media::OpenVideoEncoder(base::FourCC("MSVC"));
  media::BitmapFormat input;
  input.biWidth = kScreenWidth;
  input.biHeight = kScreenHeight;
  input.biBitCount = 24;
  input.biSizeImage = media::DibStride(kScreenWidth, 24) * kScreenHeight;
  if (!encoder || !encoder->Start(input, 100 * 100, 100)) return -1;
  std::vector<uint8_t> out;
  bool key = false;
  const auto start = Clock::now();
  for (int i = 0; i < count; ++i) {
    if (!encoder->Compress(frames[static_cast<size_t>(i) % frames.size()].data(), out, key)) return -1;
  }
  return Ms(Clock::now() - start) / count;
}

}  // namespace

int main() try {
  OpenSession();
  ProgramForms forms;
  if (!PlotSession(forms)) return 1;
  for (int i = 0; i < 50; ++i) forms::Application::DoEvents();
  // The ticks are the benchmark's own, one after the other.
  forms.frmadd.animationtimer.SetEnabled(false);
  startup.animationRunning = 1;
  animation.animationDirection = 1;
  const int frames = Frames();

  const double tickMs = Ticks(forms, frames);
  std::printf("tick alone (six windows, no recording): %.2f ms\n", tickMs);
  std::printf("tick and the wait for the display: %.2f ms\n", Ticks(forms, frames, true));
  double msvcMs = 0;
  for (const char* compressor : {"DIB ", "MSVC"}) {
    const std::string file = "/dev/shm/bench_avi_recording_" + std::to_string(::getpid()) + ".avi";
    auto recorder = StartRecorder(compressor, file);
    if (!recorder) return 1;
    BenchRecorder& timed = *recorder;
    animation.recorder = std::move(recorder);
    // What the paused recorder's mere presence costs the ticks.
    std::printf("tick and the wait for the display, a \"%s\" recorder paused beside it: %.2f ms\n", compressor,
                Ticks(forms, frames / 4, true));
    startup.recordingOn = 1;
    const double ms = Ticks(forms, frames);
    const double captureMs = timed.captureMs / frames;
    if (startup.recordingOn != 1) {
      std::fprintf(stderr, "the recorder refused a frame\n");
      return 1;
    }
    animation.recorder->StopRec();
    animation.recorder.reset();
    startup.recordingOn = 0;
    std::filesystem::remove(file);
    std::printf("recorded \"%s\" %d x %d, %d frames: %.2f ms a frame, %.1f frames/s; of a frame, the recorder's "
                "CaptureSingleFrame %.2f ms\n",
                compressor, kScreenWidth, kScreenHeight, frames, ms, 1000 / ms, captureMs);
    if (std::string(compressor) == "MSVC") msvcMs = ms;
  }
  const double encoderMs = EncoderAloneMs(ScreenFrames(forms, 20), frames);
  std::printf("peer: MSVC encoder alone, %d x %d: %.2f ms a frame\n", kScreenWidth, kScreenHeight, encoderMs);
  std::printf("vesk32 and the grab add %.2f ms a frame over the encoder alone\n", msvcMs - encoderMs);
  forms.frmadd.animationtimer.SetEnabled(false);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench_avi_recording: %s\n", error.what());
  return 1;
}
