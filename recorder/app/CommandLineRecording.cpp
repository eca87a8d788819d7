/*
 * Records without a main window. RecordFromCommandLine loads the settings, applies the start-up
 * switches, starts a CaptureEngine and loops until a signal arrives or the engine stops by itself.
 * ConsoleHost links the two: the engine posts messages into its queue, and the loop takes them out
 * and gives them back through OnEngineMessage, so that they are handled on the loop's thread. The
 * host also counts the messages it shows, and that count decides the exit code.
 */
#include "recorder/app/CommandLineRecording.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/screen/Display.h"
#include "recorder/app/RecorderSettings.h"
#include "recorder/app/ResourceStrings.h"
#include "recorder/app/StartupOptions.h"
#include "recorder/app/state.h"
#include "recorder/capture/CaptureEngine.h"

namespace reelsp2 {

namespace {

std::atomic<bool> interrupted{false};

// A signal handler may do very little, so it just sets the flag; the loop in RecordFromCommandLine
// does the stopping.
void OnInterrupt(int) { interrupted = true; }

// The window side of the engine for a run without a window: its messages queue up for the main
// thread's loop, texts go to the standard error, and the frame around the area is drawn on a
// display connection of the main thread's own.
class ConsoleHost : public ICaptureHost {
 public:
  void PostEngineMessage(const EngineMessage& message) override {
    {
      std::lock_guard lock(m_lock);
      m_queue.push_back(message);
    }
    // Notified after the lock is released, so that the woken thread need not wait for it.
    m_ready.notify_one();
  }
  // Waits up to the timeout for the next message.
  std::optional<EngineMessage> Next(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_lock);
    // The condition also catches messages queued before the wait began and ignores wake-ups
    // without a message.
    if (!m_ready.wait_for(lock, timeout, [&] { return !m_queue.empty(); })) return std::nullopt;
    const EngineMessage m = m_queue.front();
    m_queue.pop_front();
    return m;
  }

  void WriteRecordStatus(int32_t) override {}
  std::string LoadResString(int id) override { return reelsp2::LoadResString(id); }
  void ShowMessage(const std::string& text) override {
    ++failures;
    std::fprintf(stderr, "Reelsp2: %s\n", text.c_str());
  }
  void ShowFrameRateReport() override {
    std::fprintf(stderr, "Reelsp2: the recording stopped because more than half of its frames were dropped; "
                         "try a lower frame rate or a smaller area.\n");
  }
  void ShowRecordResult(int32_t written, int32_t dropped) override {
    std::string text = reelsp2::LoadResString(120);
    if (text.empty()) text = "%d frames recorded, %d frames dropped";
    std::fprintf(stderr, "Reelsp2: ");
    // String 120 is a format of exactly two integers.
    std::fprintf(stderr, text.c_str(), int(written), int(dropped));
    std::fprintf(stderr, "\n");
  }
  void ShowFrameWindow(const screen::Rect& area, bool recording) override {
    // The connection is opened for the first frame and then kept. Without a display no frame is
    // drawn, and the recording goes on.
    if (!m_display) {
      auto display = screen::Display::Open();
      if (!display) return;
      m_display = std::move(display.value());
    }
    m_frame = std::make_unique<screen::FrameOverlay>(*m_display, area);
    m_frame->SetColor(recording ? 0xFF0000 : 0x000000);
  }
  void MoveFrameWindow(int32_t x, int32_t y) override {
    if (m_frame) m_frame->MoveTo(x, y);
  }
  void HideFrameWindow() override { m_frame.reset(); }

  int failures = 0;  // messages shown: each one a failure

 private:
  std::mutex m_lock;
  std::condition_variable m_ready;
  std::deque<EngineMessage> m_queue;
  std::unique_ptr<screen::Display> m_display;
  // Declared after m_display so that it is destroyed first: the overlay was built on that
  // connection.
  std::unique_ptr<screen::FrameOverlay> m_frame;
};

// A field-by-field copy: later changes to the settings do not reach it, and a new capture setting
// has to be added here as well.
CaptureSettings FromSettings(const RecorderSettings& r) {
  CaptureSettings c;
  c.AVIFileName = r.AVIFileName;
  c.IncFilename = r.IncFilename;
  c.Width = r.Width;
  c.Height = r.Height;
  c.StartX = r.StartX;
  c.StartY = r.StartY;
  c.MaxBpp = r.MaxBpp;
  c.Compressor = r.Compressor;
  c.Compress = r.Compress;
  c.KeyFrames = r.KeyFrames;
  c.FPS = r.FPS;
  c.FPSPlay = r.FPSPlay;
  c.ShowRect = r.ShowRect;
  c.BlinkRect = r.BlinkRect;
  c.RecordCursor = r.RecordCursor;
  c.AddStarburst = r.AddStarburst;
  c.StarSize = r.StarSize;
  c.LClickColor = r.LClickColor;
  c.RClickColor = r.RClickColor;
  c.CursFrame = r.CursFrame;
  c.PanModifiers = r.PanModifiers;
  c.PanLocked = r.PanLocked;
  return c;
}

}  // namespace

std::optional<int> RecordFromCommandLine(const std::vector<std::string>& arguments) {
  LoadStateSettings();
  LoadKeySettings();
  const StartupOptions options = ApplyStartupOptions(arguments, settings);
  // Returns before the signal handlers are installed, so an ordinary start keeps the default
  // Ctrl+C behaviour.
  if (!options.recordAtStart) return std::nullopt;

  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);

  // Must outlive the engine, which is given a reference to it; declared first, it is destroyed
  // last.
  ConsoleHost host;
  CaptureEngine engine(host, OpenXScreenSource);
  CaptureSettings capture = FromSettings(settings);
  if (!engine.StartRecording(Recording, capture)) return 1;
  settings.AVIFileName = capture.AVIFileName;
  std::fprintf(stderr, "Reelsp2: recording %dx%d at (%d, %d) to %s; Ctrl+C stops.\n", int(capture.Width),
               int(capture.Height), int(capture.StartX), int(capture.StartY), capture.AVIFileName.c_str());
  // The 100 ms timeout lets the loop look at the interrupt flag even when the engine sends
  // nothing.
  while (!interrupted && engine.RecordState() != Stopped) {
    if (auto message = host.Next(std::chrono::milliseconds(100))) engine.OnEngineMessage(*message);
  }
  // Comes before the settings and the failure count are read, so that a message shown while
  // stopping still turns the exit code to 1.
  engine.StopRecording();
  const CaptureSettings after = engine.Settings();
  // The area can move while recording, so its last position goes back into the settings.
  settings.StartX = after.StartX;
  settings.StartY = after.StartY;
  return host.failures == 0 ? 0 : 1;
}

}  // namespace reelsp2
