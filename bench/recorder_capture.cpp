// Recording the screen beside ffmpeg's x11grab on the same X display, while a window repaints half
// of the screen every frame: frames kept of those due, CPU seconds per recorded second, and the
// cost of a grab, a conversion and an encoding of one full-HD frame.
// Run on a display of at least 1920 x 1080, for example
//   tests/support/with_xvfb.sh build/run/bench/bench_recorder_capture
//   RECORDER_BENCH_SECONDS  length of each recording (default 10)
//   RECORDER_BENCH_DIR      folder for the files (default /dev/shm, a tmpfs); they are deleted
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/Bitmap.h"
#include "platform/media/VideoEncoder.h"
#include "platform/screen/Display.h"
#include "recorder/capture/CaptureEngine.h"

// Keeps a window repainting in a background thread while recordings of the screen are made one
// after another, and prints a line for each. ffmpeg runs as a child process whose CPU time comes
// from wait4; the capture engine runs inside this process, with BenchHost carrying its messages to
// the main loop. In both cases ffprobe counts the frames in the finished file, so the figure is
// what reached the disk. Single-frame costs are measured before the recordings, with the animation
// already running.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Unset, non-numeric, zero or negative text gives 10 seconds.
double Seconds() {
  const char* text = std::getenv("RECORDER_BENCH_SECONDS");
  return text != nullptr && std::atof(text) > 0 ? std::atof(text) : 10.0;
}

std::string Folder() {
  const char* text = std::getenv("RECORDER_BENCH_DIR");
  return text != nullptr && *text ? text : "/dev/shm";
}

// Adds user and system time, seconds and microseconds apart: 2 s + 1 s and 700000 + 600000
// microseconds make 4.3.
double CpuSeconds(const rusage& u) {
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Covers all threads of this process, the animator's included, but not child processes.
double SelfCpu() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return CpuSeconds(u);
}

// Runs a program to its end; its exit code, output and CPU seconds.
struct Run {
  // Stays -1 when the pipe or the start fails, and is -1 too when a signal ended the program.
  int exitCode = -1;
  std::string out;
  double cpu = 0;
};

// Sends the child's standard output into a pipe and reads it to the end before waiting, so a child
// with much output cannot block on a full pipe. Standard error is inherited and goes to the
// terminal.
Run Spawn(const std::vector<std::string>& arguments) {
  Run run;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  // An empty standard input keeps ffmpeg from reading keys from the terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", 0, 0);
  std::vector<char*> argv;
  // The pointers borrow the strings in arguments, which must stay unchanged until the child has
  // started.
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its own write end, or the read below would never see the end of the
  // output.
  close(pipeFds[1]);
  if (rc == 0) {
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) run.out.append(buffer, size_t(n));
    int status = 0;
    rusage u{};
    // wait4 rather than getrusage for children, because it gives the usage of this one child and
    // not a running total.
    wait4(pid, &status, 0, &u);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.cpu = CpuSeconds(u);
  }
  close(pipeFds[0]);
  return run;
}

// ffprobe decodes the stream to count its frames and prints the bare number. If it fails, the
// output is empty and the count becomes 0.
int FramesIn(const std::string& file) {
  const Run probe = Spawn({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                           "stream=nb_read_frames", "-of", "default=nw=1:nk=1", file});
  return std::atoi(probe.out.c_str());
}

// A full-screen window whose tiles change colour 30 times a second, half of them each time, each
// tile with an inner box off the 4-pixel grid so that blocks of two colours appear too.
class Animator {
 public:
  // Opens its own X connection, so its drawing does not share one with the grabs. The thread
  // starts last, because Loop uses the window and graphics context at once.
  Animator() {
    m_c = xcb_connect(nullptr, nullptr);
    xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    m_window = xcb_generate_id(m_c);
    // The values must follow the bit order of the mask: background pixel 0 first, then
    // override-redirect 1, which keeps a window manager from framing or moving the window.
    const uint32_t values[] = {0, 1};
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, s->root, 0, 0, s->width_in_pixels, s->height_in_pixels,
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                      values);
    xcb_map_window(m_c, m_window);
    m_gc = xcb_generate_id(m_c);
    xcb_create_gc(m_c, m_gc, m_window, 0, nullptr);
    m_thread = std::thread([this] { Loop(); });
  }
  // The thread must have ended before the connection goes, since Loop draws through it. The join
  // can take about one frame, as the flag is looked at once per pass.
  ~Animator() {
    m_stop = true;
    m_thread.join();
    xcb_disconnect(m_c);
  }

 private:
  void Loop() {
    auto next = Clock::now();
    for (uint32_t frame = 0; !m_stop; ++frame) {
      // 16 by 9 tiles of 120 pixels cover 1920 x 1080.
      for (int ty = 0; ty < 9; ++ty) {
        for (int tx = 0; tx < 16; ++tx) {
          // A checkerboard that swaps each frame: frame 0 paints the tiles with an even tx + ty,
          // frame 1 the odd ones, 72 of 144 each time.
          if ((tx + ty + frame) % 2 != 0) continue;
          const uint32_t colour = (frame * 2654435761u + uint32_t(tx * 977 + ty * 131)) & 0xFFFFFF;
          xcb_change_gc(m_c, m_gc, XCB_GC_FOREGROUND, &colour);
          const xcb_rectangle_t outer{int16_t(tx * 120), int16_t(ty * 120), 120, 120};
          xcb_poly_fill_rectangle(m_c, m_window, m_gc, 1, &outer);
          // The complement within 24 bits can never equal the tile's own colour, so the box is
          // visible on any tile.
          const uint32_t inner = ~colour & 0xFFFFFF;
          xcb_change_gc(m_c, m_gc, XCB_GC_FOREGROUND, &inner);
          // The box starts 13 to 19 pixels in and is 61 wide, so it ends at 80 at most and stays
          // within its tile.
          const xcb_rectangle_t box{int16_t(tx * 120 + 13 + int(frame % 7)), int16_t(ty * 120 + 21), 61, 37};
          xcb_poly_fill_rectangle(m_c, m_window, m_gc, 1, &box);
        }
      }
      // xcb buffers requests; without the flush a frame could wait in the client until the buffer
      // fills.
      xcb_flush(m_c);
      // The deadline moves on from the last deadline, not from the present time, so delays do not
      // add up. After a late frame the sleep returns at once and the loop catches up.
      next += std::chrono::microseconds(33333);
      std::this_thread::sleep_until(next);
    }
  }

  xcb_connection_t* m_c = nullptr;
  xcb_window_t m_window = 0;
  xcb_gcontext_t m_gc = 0;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

// The window side of a recording: the engine's messages handed over to the main thread.
class BenchHost : public reelsp2::ICaptureHost {
 public:
  void PostEngineMessage(const reelsp2::EngineMessage& m) override {
    std::lock_guard lock(m_lock);
    m_queue.push_back(m);
    m_ready.notify_one();
  }
  // Waits at most 20 ms, so the caller can check its deadline and the engine's state even when
  // nothing arrives. False means no message, and m is left as it was. The predicate also covers
  // messages queued before the wait began.
  bool Next(reelsp2::EngineMessage& m) {
    std::unique_lock lock(m_lock);
    if (!m_ready.wait_for(lock, std::chrono::milliseconds(20), [&] { return !m_queue.empty(); })) return false;
    m = m_queue.front();
    m_queue.pop_front();
    return true;
  }
  void WriteRecordStatus(int32_t) override {}
  std::string LoadResString(int) override { return "%s"; }
  void ShowMessage(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
  void ShowStatus(const std::string& text) override { std::fprintf(stderr, "status: %s\n", text.c_str()); }
  // Only notes the event, so the recording loop is not held up; the flag ends up in the printed
  // line.
  void ShowFrameRateReport() override { stoppedForDrops = true; }
  void ShowRecordResult(int32_t, int32_t) override {}
  void ShowFrameWindow(const screen::Rect&, bool) override {}
  void MoveFrameWindow(int32_t, int32_t) override {}
  void AreaPanned(int32_t, int32_t) override {}
  void HideFrameWindow() override {}
  void RecordingStopped() override {}
  bool stoppedForDrops = false;

 private:
  std::mutex m_lock;
  std::condition_variable m_ready;
  std::deque<reelsp2::EngineMessage> m_queue;
};

struct Outcome {
  double startMs = -1;       // StartRecording itself
  // Negative means no frame was seen; Report uses that to leave out the engine's own figures for
  // ffmpeg.
  double firstFrameMs = -1;  // from the start to the first frame handed to the writer
  int frames = 0;
  int dropped = 0;
  double cpu = 0;
  double seconds = 0;
  bool stoppedForDrops = false;
};

// Plays the part of the recorder's window: it starts the engine, feeds its messages back until the
// time is up or the engine has stopped itself, then stops it and counts the frames in the file.
// CPU time is counted from before the start, the recorded seconds from after it.
Outcome RecordWithEngine(const std::string& file, int32_t width, int32_t height, double fps, int32_t maxBpp,
                         const char* code) {
  BenchHost host;
  reelsp2::CaptureEngine engine(host, reelsp2::OpenXScreenSource);
  reelsp2::RecorderSettings s;
  s.AVIFileName = file;
  s.IncFilename = 0;
  s.Width = width;
  s.Height = height;
  s.FPS = s.FPSPlay = fps;
  s.MaxBpp = maxBpp;
  // Reads exactly four characters, so code must be at least that long; "DIB " needs its trailing
  // space.
  s.Compressor = int32_t(media::FourCC({code[0], code[1], code[2], code[3], 0}));
  s.ShowRect = 0;
  s.RecSound = 0;
  s.RecordCursor = 1;
  Outcome o;
  const double cpu0 = SelfCpu();
  const auto before = Clock::now();
  // A failed start returns the defaults: no frames and negative times.
  if (!engine.StartRecording(reelsp2::Recording, s)) return o;
  // The recording's length counts from its start, as ffmpeg's -t does.
  const auto t0 = Clock::now();
  o.startMs = std::chrono::duration<double, std::milli>(t0 - before).count();
  const auto end = t0 + std::chrono::duration<double>(Seconds());
  reelsp2::EngineMessage m;
  while (Clock::now() < end && engine.RecordState() != reelsp2::Stopped) {
    if (!host.Next(m)) continue;
    if (m.kind == reelsp2::EngineMessage::FrameReady && o.firstFrameMs < 0) {
      o.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    // The host merely queues messages, so each one has to be handed back here for the engine to
    // act on it.
    engine.OnEngineMessage(m);
  }
  o.dropped = engine.framesDropped();
  engine.StopRecording();
  o.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  o.cpu = SelfCpu() - cpu0;
  // Counted after StopRecording, when the file is finished, and after the CPU reading.
  o.frames = FramesIn(file);
  o.stoppedForDrops = host.stoppedForDrops;
  std::filesystem::remove(file);
  return o;
}

// The time is that of the whole ffmpeg process, its start included. Passthrough keeps the frames
// as they were grabbed, with none duplicated or dropped to hold a constant rate, so the count
// shows real grabs. A failed run counts as 0 frames.
Outcome RecordWithFfmpeg(const std::string& file, int32_t width, int32_t height, const char* codec) {
  const char* display = std::getenv("DISPLAY");
  Outcome o;
  const auto t0 = Clock::now();
  const Run run = Spawn({"ffmpeg", "-v", "error", "-y", "-f", "x11grab", "-framerate", "30", "-video_size",
                         std::to_string(width) + "x" + std::to_string(height), "-i", std::string(display) + "+0,0",
                         "-t", std::to_string(Seconds()), "-fps_mode", "passthrough", "-c:v", codec, file});
  o.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  o.cpu = run.cpu;
  o.frames = run.exitCode == 0 ? FramesIn(file) : 0;
  std::filesystem::remove(file);
  return o;
}

void Report(const char* what, const Outcome& o, double fps = 30) {
  // 10 seconds at 30 a second make 300 due, so 270 frames print as 90.0 % kept.
  const double due = Seconds() * fps;
  std::printf("%-46s %5d frames  %6.1f %% kept  %5.2f CPU s per recorded s", what, o.frames, 100.0 * o.frames / due,
              o.cpu / o.seconds);
  if (o.firstFrameMs >= 0) {
    std::printf("  %d dropped, start %.0f ms, first frame %.0f ms later", o.dropped, o.startMs, o.firstFrameMs);
  }
  std::printf("%s\n", o.stoppedForDrops ? "  (stopped for drops)" : "");
}

// The mean milliseconds of one call of f over n calls.
template <class F>
double MeanMs(int n, F f) {
  const auto t0 = Clock::now();
  for (int i = 0; i < n; ++i) f();
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / n;
}

void FrameCosts() {
  auto display = screen::Display::Open();
  if (!display) return;
  auto grabber = screen::ScreenGrabber::Open(*display.value(), 1920, 1080);
  if (!grabber) return;
  screen::ScreenGrabber& g = *grabber.value();
  std::printf("full-HD grab alone (%s)                    %6.2f ms\n", g.SharedMemory() ? "SHM" : "no SHM",
              MeanMs(100, [&] { g.Grab(0, 0); }));
  std::vector<uint8_t> dib(media::DibStride(1920, 24) * size_t{1080});
  // Converts the picture of the last grab over and over, so no grab is in this figure.
  std::printf("full-HD BGRA to 24-bit DIB                      %6.2f ms\n",
              MeanMs(50, [&] { media::BgraToDib(g.Pixels(), 1920, 1080, 24, dib.data()); }));
  media::BitmapFormat input;
  input.biWidth = 1920;
  input.biHeight = 1080;
  input.biBitCount = 24;
  std::vector<uint8_t> out;
  bool key = false;
  struct Encoder {
    const char* name;
    std::unique_ptr<media::VideoEncoder> encoder;
  };
  Encoder encoders[] = {{"our Video 1, key frames", media::OpenVideoEncoder(media::FourCC("MSVC"))},
                        {"libavcodec msvideo1", media::OpenLibavVideoEncoder(media::FourCC("MSVC"))}};
  for (Encoder& e : encoders) {
    // An encoder that cannot be opened or started gets no line, and the next one is still tried.
    if (!e.encoder || !e.encoder->Start(input, 8500, 1)) continue;
    // Each call grabs and converts afresh, so the encoder sees changing pictures. The figure
    // therefore holds all three steps; the encoding alone is about this less the two figures
    // above.
    std::printf("full-HD encode, %-30s %6.2f ms\n", e.name, MeanMs(10, [&] {
                  g.Grab(0, 0);
                  media::BgraToDib(g.Pixels(), 1920, 1080, 24, dib.data());
                  e.encoder->Compress(dib.data(), out, key);
                }));
  }
}

}  // namespace

int main() {
  // Line buffering shows each result as it is ready, even when the output goes to a file or a
  // pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  auto display = screen::Display::Open();
  if (!display) {
    std::fprintf(stderr, "%s\n", display.error().message.c_str());
    return 1;
  }
  const std::string folder = Folder();
  // Created after the display check, as its constructor takes a working connection for granted. It
  // lives to the end of main and so repaints during every measurement.
  Animator animator;
  std::printf("each recording %.0f s at 30 frames a second, %.0f frames due; files in %s\n", Seconds(),
              Seconds() * 30, folder.c_str());
  FrameCosts();
  Report("1920x1080 raw, ffmpeg x11grab", RecordWithFfmpeg(folder + "/ff_raw.avi", 1920, 1080, "rawvideo"));
  Report("1920x1080 raw (DIB), Reelsp2", RecordWithEngine(folder + "/raw.avi", 1920, 1080, 30, 24, "DIB "));
  Report("1920x1080 MRLE, Reelsp2", RecordWithEngine(folder + "/mrle.avi", 1920, 1080, 30, 8, "MRLE"));
  Report("1920x1080 MSVC, ffmpeg x11grab", RecordWithFfmpeg(folder + "/ff_msvc.avi", 1920, 1080, "msvideo1"));
  Report("1920x1080 MSVC, Reelsp2", RecordWithEngine(folder + "/msvc.avi", 1920, 1080, 30, 0, "MSVC"));
  Report("640x480 MSVC, ffmpeg x11grab", RecordWithFfmpeg(folder + "/ff_msvc_vga.avi", 640, 480, "msvideo1"));
  Report("640x480 MSVC, Reelsp2", RecordWithEngine(folder + "/msvc_vga.avi", 640, 480, 30, 0, "MSVC"));
  // The rate is given twice, to the engine and to Report; with the default of 30 the share kept
  // would be worked out from 300 frames instead of 1200.
  Report("1920x1080 MSVC at 120/s, Reelsp2 (beyond it)",
         RecordWithEngine(folder + "/msvc_fast.avi", 1920, 1080, 120, 0, "MSVC"), 120);
  return 0;
}
