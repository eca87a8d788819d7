// The engine on a real X display: what a recording holds, checked with outside decoders and
// against ffmpeg's own grab of the same rectangle.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/media/Bitmap.h"
#include "recorder/capture/CaptureEngine.h"
#include "tests/platform/screen/PatternWindow.h"
#include "tests/recorder/capture/CaptureTestKit.h"
#include "tests/recorder/engine/AviTestKit.h"
#include "tests/support/ScratchFolder.h"

namespace {

using reelsp2::CaptureEngine;
using reelsp2::FourCC;

// The recorded rectangle in screen pixels. The ffmpeg grab and the command-line test spell the
// same figures out as text, so they must change together with these.
constexpr int32_t kX = 200, kY = 150, kW = 320, kH = 240;

// A std::string must not be built from a null pointer, so an unset DISPLAY becomes an empty name.
std::string DisplayName() {
  const char* d = std::getenv("DISPLAY");
  return d ? d : "";
}

// The first frame of a file, or a grab of the rectangle by ffmpeg, as RGB bytes from the top.
std::string FirstFrame(const std::vector<std::string>& input) {
  // The output is bare pixels on standard output, three bytes each with no header or row padding:
  // 320 x 240 gives 230400 bytes. A failed run shows as a wrong size, which the callers check
  // before indexing.
  std::vector<std::string> command{"ffmpeg", "-v", "error"};
  command.insert(command.end(), input.begin(), input.end());
  for (const char* a : {"-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"}) command.push_back(a);
  return testkit::Run(command).out;
}

int FramesIn(const std::string& probe) {
  // 15 is the length of "nb_read_frames=", so atoi starts at the digits. A missing count gives -1,
  // which falls outside the range each caller expects.
  const size_t at = probe.find("nb_read_frames=");
  return at == std::string::npos ? -1 : std::atoi(probe.c_str() + at + 15);
}

reelsp2::RecorderSettings AreaSettings(const std::string& file) {
  reelsp2::RecorderSettings s;
  s.AVIFileName = file;
  s.IncFilename = 0;
  s.StartX = kX;
  s.StartY = kY;
  s.Width = kW;
  s.Height = kH;
  s.FPS = s.FPSPlay = 10;
  s.RecSound = 0;
  return s;
}

// The colour the fixed 8-bit palette gives a screen colour.
uint32_t InPalette(uint8_t r, uint8_t g, uint8_t b) {
  // The one pixel goes in blue first. The output has four bytes because a DIB row is padded to a
  // multiple of four, even when it holds a single 8-bit index.
  const uint8_t bgra[4] = {b, g, r, 0};
  uint8_t index[4] = {};
  media::BgraToDib(bgra, 1, 1, 8, index);
  return media::FixedPalette()[index[0]];
}

TEST(CaptureOnX, ThreeSecondsAtTenFramesASecondHoldTheScreenAsShownInEveryFormat) {
  struct Case {
    const char* name;
    int32_t maxBpp;
    int32_t compressor;
    const char* codec;
  };
  // MSVC and MRLE both leave the compressor at 0 and differ only in maxBpp. The pixel comparison
  // below therefore has to test for maxBpp 8 before it tests for compressor 0.
  const Case cases[] = {{"MSVC", 0, 0, "msvideo1"},
                        {"DIB ", 24, int32_t(FourCC("DIB ")), "rawvideo"},
                        {"MRLE", 8, 0, "msrle"}};
  const xtest::Picture pattern = xtest::TestPattern(kW, kH);
  xtest::PatternWindow window(pattern, kX, kY);
  // The area spans x 200 to 519 and y 150 to 389, so here the pointer is well clear of it and no
  // cursor gets into the reference or the recordings.
  ASSERT_TRUE(xtest::XDoTool({"mousemove", "1900", "1050"}));
  const std::string reference =
      FirstFrame({"-f", "x11grab", "-video_size", "320x240", "-i", DisplayName() + "+200,150"});
  ASSERT_EQ(reference.size(), size_t(kW * kH * 3));

  for (const Case& c : cases) {
    testsupport::ScratchFolder folder;
    const std::string file = folder.File("clip.avi");
    capturetest::TestHost host;
    CaptureEngine engine(host, reelsp2::OpenXScreenSource);
    reelsp2::RecorderSettings s = AreaSettings(file);
    s.MaxBpp = c.maxBpp;
    s.Compressor = c.compressor;
    ASSERT_TRUE(engine.StartRecording(reelsp2::Recording, s)) << c.name;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Stands in for the window's message loop: what the engine posts goes no further until
    // Dispatch hands it back, so the test must keep pumping for the whole three seconds.
    while (std::chrono::steady_clock::now() < end) {
      host.Dispatch(engine);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    engine.StopRecording();
    EXPECT_TRUE(host.messages.empty()) << c.name << ": " << (host.messages.empty() ? "" : host.messages[0]);

    const std::string probe = avitest::ProbeVideo(file);
    EXPECT_NE(probe.find(std::string("codec_name=") + c.codec), std::string::npos) << probe;
    // Three seconds at 10 frames a second make 30; two either way allow for timer jitter at the
    // start and end.
    EXPECT_NEAR(FramesIn(probe), 30, 2) << c.name;

    const std::string first = FirstFrame({"-i", file});
    ASSERT_EQ(first.size(), reference.size()) << c.name;
    size_t wrong = 0;
    for (size_t i = 0; i < first.size(); i += 3) {
      // The casts matter where char is signed: 0xF8 would otherwise be negative, and its shifts
      // and comparisons would go wrong.
      const auto got = [&](size_t k) { return uint8_t(first[i + k]); };
      const auto want = [&](size_t k) { return uint8_t(reference[i + k]); };
      bool same = true;
      // Each format is held to its own precision. For 8 bits the wanted colour goes through the
      // same palette first; for Video 1, 0xFF and 0xF8 both shift down to 31 and count as equal;
      // raw frames must match byte for byte.
      if (c.maxBpp == 8) {
        const uint32_t p = InPalette(want(0), want(1), want(2));
        same = got(0) == (p >> 16 & 0xFF) && got(1) == (p >> 8 & 0xFF) && got(2) == (p & 0xFF);
      } else if (c.compressor == 0) {
        // Video 1 keeps 5 bits a channel.
        for (size_t k = 0; k < 3; ++k) same = same && (got(k) >> 3) == (want(k) >> 3);
      } else {
        same = first.compare(i, 3, reference, i, 3) == 0;
      }
      wrong += same ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0u) << c.name;
    // The right way up: red at the top left, cyan at the bottom right (in any of the formats'
    // quantisations).
    EXPECT_GE(uint8_t(first[0]), 0xF0) << c.name;
    EXPECT_LT(uint8_t(first[1]), 0x10) << c.name;
    // The last three bytes are the bottom right pixel's red, green and blue. Cyan has no red and
    // full blue, so a frame stored upside down or with red and blue swapped fails here.
    EXPECT_LT(uint8_t(first[first.size() - 3]), 0x10) << c.name;
    EXPECT_GE(uint8_t(first[first.size() - 1]), 0xF0) << c.name;

    // A second, independent AVI reader walks the file. fakesink throws the data away, so this
    // checks the container and not the pictures.
    const testkit::ProgramRun gst =
        testkit::Run({"gst-launch-1.0", "-q", "filesrc", "location=" + file, "!", "avidemux", "!", "fakesink"});
    EXPECT_EQ(gst.exitCode, 0) << c.name << ": " << gst.err;
  }
}

// Single frames of the raw area taken while paused, with the pointer placed by xdotool.
class SingleFrames {
 public:
  // Starts paused, so the frames come from Take. The raw 24-bit format is forced because PixelAt
  // indexes the chunk's bytes directly, and the file name passed in is replaced by one in the
  // scratch folder.
  explicit SingleFrames(reelsp2::RecorderSettings settings) : m_settings(std::move(settings)) {
    m_settings.AVIFileName = m_folder.File("frames.avi");
    m_settings.MaxBpp = 24;
    m_settings.Compressor = int32_t(FourCC("DIB "));
    EXPECT_TRUE(m_engine.StartRecording(reelsp2::Paused, m_settings));
  }
  void Take() { m_engine.OnSingleShot(); }
  // Stops the recording so that the file is finished before it is read; call it after the last
  // Take.
  std::vector<std::string> Frames() {
    m_engine.StopRecording();
    return capturetest::ReadAviFrames(m_settings.AVIFileName).chunks;
  }

 private:
  // The order of these members matters. The engine is built with the host, so the host comes first
  // and is destroyed after it, and the folder outlives both.
  testsupport::ScratchFolder m_folder;
  capturetest::TestHost m_host;
  CaptureEngine m_engine{m_host, reelsp2::OpenXScreenSource};
  reelsp2::RecorderSettings m_settings;
};

// The pixel (x, y) from the top of a raw 24-bit frame of the area, as 0xRRGGBB.
uint32_t PixelAt(const std::string& frame, int32_t x, int32_t y) {
  // Rows are stored bottom up and pixels as blue, green, red: (0, 0) is at 239 * 320 * 3 = 229440.
  // A row is 960 bytes, already a multiple of four, so there is no padding to add; another width
  // could need it.
  const size_t at = size_t(kH - 1 - y) * size_t(kW) * 3 + size_t(x) * 3;
  return uint32_t(uint8_t(frame[at + 2])) << 16 | uint32_t(uint8_t(frame[at + 1])) << 8 | uint8_t(frame[at]);
}

size_t Differences(const std::string& frame, const xtest::Picture& pattern) {
  size_t n = 0;
  for (int32_t y = 0; y < kH; ++y) {
    for (int32_t x = 0; x < kW; ++x) n += PixelAt(frame, x, y) == pattern.At(x, y) ? 0 : 1;
  }
  return n;
}

TEST(CaptureOnX, TheCursorIsDrawnOnlyOnTheAreaItsRightAndBottomEdgesIncluded) {
  const xtest::Picture pattern = xtest::TestPattern(kW, kH);
  xtest::PatternWindow window(pattern, kX, kY);
  struct Place {
    int32_t x, y;
    bool drawn;
  };
  // The area's last column is 519, yet a pointer at 520 still counts as on it and 521 does not;
  // likewise 390 and 391 downwards.
  const Place places[] = {{kX + 100, kY + 100, true},  {kX + kW, kY + 100, true}, {kX + 100, kY + kH, true},
                          {kX + kW + 1, kY + 100, false}, {kX + 100, kY + kH + 1, false}, {1900, 1050, false}};
  SingleFrames frames(AreaSettings(""));
  for (const Place& p : places) {
    ASSERT_TRUE(xtest::XDoTool({"mousemove", std::to_string(p.x), std::to_string(p.y)}));
    frames.Take();
  }
  const std::vector<std::string> got = frames.Frames();
  // Frame i belongs to place i, so the counts must agree before the loop indexes both.
  ASSERT_EQ(got.size(), std::size(places));
  for (size_t i = 0; i < got.size(); ++i) {
    if (places[i].drawn) {
      EXPECT_GT(Differences(got[i], pattern), 0u) << places[i].x << "," << places[i].y;
    } else {
      // Beyond the edge the cursor is not drawn at all, though half of it would still show.
      EXPECT_EQ(Differences(got[i], pattern), 0u) << places[i].x << "," << places[i].y;
    }
  }
}

TEST(CaptureOnX, AStarburstAppearsWhileTheLeftButtonIsHeld) {
  const xtest::Picture pattern = xtest::TestPattern(kW, kH);
  xtest::PatternWindow window(pattern, kX, kY);
  reelsp2::RecorderSettings s = AreaSettings("");
  s.AddStarburst = 1;
  s.StarSize = 10;
  // Green reads the same in COLORREF order and in PixelAt's 0xRRGGBB, so the checks below need no
  // conversion.
  s.LClickColor = 0x00FF00;  // COLORREF green
  SingleFrames frames(s);
  ASSERT_TRUE(xtest::XDoTool({"mousemove", std::to_string(kX + 160), std::to_string(kY + 120)}));
  // Taken before the press, to show that the green seen later is not part of the pattern.
  frames.Take();
  ASSERT_TRUE(xtest::XDoTool({"mousedown", "1"}));
  frames.Take();
  // Released before any check can end the test, so the display is not left with a held button.
  ASSERT_TRUE(xtest::XDoTool({"mouseup", "1"}));
  const std::vector<std::string> got = frames.Frames();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NE(PixelAt(got[0], 160 + 10, 120), 0x00FF00u);
  EXPECT_EQ(PixelAt(got[1], 160 + 10, 120), 0x00FF00u);
  EXPECT_EQ(PixelAt(got[1], 160, 120 - 10), 0x00FF00u);
  // A diagonal ray of length 10 ends at 10 * 0.707, about 7 pixels each way.
  EXPECT_EQ(PixelAt(got[1], 160 - 7, 120 - 7), 0x00FF00u);
}

TEST(CaptureOnX, TheProgramRecordsTheRectangleGivenOnItsCommandLine) {
  testsupport::ScratchFolder folder;
  const xtest::Picture pattern = xtest::TestPattern(kW, kH);
  xtest::PatternWindow window(pattern, kX, kY);
  const std::string file = folder.File("cli.avi");
  // The home, configuration and runtime folders point into the scratch folder, which keeps the
  // user's own settings out of the run. timeout sends INT after 8 seconds, and --preserve-status
  // passes on the program's own exit code, so 0 means that it ended normally on the signal.
  const testkit::ProgramRun run = testkit::Run(
      {"env", "HOME=" + folder.Path(), "XDG_CONFIG_HOME=" + folder.File("config"), "XDG_RUNTIME_DIR=" + folder.Path(),
       "timeout", "--preserve-status",
       "-s", "INT", "8", RECORDER_PROGRAM, "-rec", "-x200", "-y150", "-w320", "-h240", "-f10", "-i-", "-a", file});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string probe = avitest::ProbeVideo(file);
  EXPECT_NE(probe.find("width=320"), std::string::npos) << probe;
  EXPECT_NE(probe.find("height=240"), std::string::npos) << probe;
  // Eight seconds include the program's start; the frame rate itself is checked above.
  EXPECT_GE(FramesIn(probe), 1) << probe;
  // Eight seconds at 10 frames a second make 80, with two to spare.
  EXPECT_LE(FramesIn(probe), 82) << probe;
}

}  // namespace
