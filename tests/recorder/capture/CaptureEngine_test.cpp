/*
 * Runs the capture engine step by step on a fake screen and checks what it writes, reports and
 * leaves on disk. GrabFrame puts a picture into a ring of ten and posts a message to the host;
 * Dispatch hands the waiting messages back to the engine, which then writes the frames. Leaving
 * Dispatch out therefore plays a slow writer, and Take removes the messages unseen by the engine.
 * The results are read from the finished AVI file, from the lists the host keeps and from the fake
 * screen's record of reads. Tests that kill the process or limit its file size run the engine in a
 * child.
 */
#include "recorder/capture/CaptureEngine.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/base/Bytes.h"
#include "recorder/engine/ReserveFile.h"
#include "tests/recorder/capture/CaptureTestKit.h"
#include "tests/recorder/engine/AviTestKit.h"
#include "tests/support/ScratchFolder.h"

namespace {

using capturetest::FakeScreenState;
using capturetest::TestHost;
using reelsp2::CaptureEngine;
using reelsp2::EngineMessage;
using reelsp2::FourCC;

// Gives -1 for a file that is not there, which keeps it apart from an empty one with size 0.
int64_t SizeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? int64_t(st.st_size) : -1;
}

// Reads without a range check, so the four bytes from at on must lie within the text; callers
// check the header's size first.
uint32_t U32(const std::string& bytes, size_t at) {
  return base::LoadU32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

// The array of five takes four characters and the closing zero, so a code of another length does
// not compile. The settings hold the code as a signed number, hence the cast.
int32_t Code(const char (&code)[5]) { return int32_t(FourCC(code)); }

// One engine with all it needs. The order of the members matters: the engine is built from host
// and screen, and the settings from the file name, so each stands after what it uses, and the
// engine is destroyed before its host and folder. The screen state is shared, so a test can move
// the pointer after the fake screen has gone into the engine.
struct Rig {
  testsupport::ScratchFolder folder;
  std::shared_ptr<FakeScreenState> screen = std::make_shared<FakeScreenState>();
  TestHost host;
  CaptureEngine engine{host, capturetest::FakeScreen(screen)};
  std::string file = folder.File("movie.avi");
  reelsp2::RecorderSettings settings = capturetest::QuietSettings(file);

  // One grab and, unless the writer is held back, its writing.
  void Frame(bool write = true) {
    engine.GrabFrame();
    if (write) host.Dispatch(engine);
  }
};

TEST(StartRecording, EveryFailureIsShownAndLeavesNoTimerNoReserveAndTheOldFile) {
  struct Case {
    const char* what;
    void (*change)(reelsp2::RecorderSettings&, FakeScreenState&);
    std::string message;  // the start of the message
  };
  // Each case spoils one thing in settings that would otherwise record. For the reserve file the
  // name becomes "movie.avi/missing/x.avi"; movie.avi is a plain file, so nothing can be created
  // below it.
  const Case cases[] = {
      {"no compressor", [](auto& s, auto&) { s.Compressor = Code("QQQQ"); }, reelsp2::kNoCompressor},
      {"format refused", [](auto& s, auto&) { s.MaxBpp = 8, s.Compressor = Code("MSVC"); }, reelsp2::kCompressorRefused},
      {"rate 0", [](auto& s, auto&) { s.FPS = 0; }, "The frame rates"},
      {"playback rate below 0", [](auto& s, auto&) { s.FPSPlay = -1; }, "The frame rates"},
      {"no width", [](auto& s, auto&) { s.Width = 0; }, "The screen area"},
      {"no height", [](auto& s, auto&) { s.Height = 0; }, "The screen area"},
      {"no display", [](auto&, auto& f) { f.openError = "Screen recording needs an X display"; }, "Screen recording"},
      {"reserve file", [](auto& s, auto&) { s.AVIFileName += "/missing/x.avi"; }, "Cannot create the reserve file "},
  };
  for (const Case& c : cases) {
    Rig rig;
    testkit::WriteFile(rig.file, "the old recording");
    rig.settings.FPS = rig.settings.FPSPlay = 100;  // a timer left running would grab at once
    // Runs after the rates are set to 100, so that the cases with a bad rate keep theirs.
    c.change(rig.settings, *rig.screen);
    EXPECT_FALSE(rig.engine.StartRecording(reelsp2::Recording, rig.settings)) << c.what;
    ASSERT_EQ(rig.host.messages.size(), 1u) << c.what;
    // rfind with position 0 can match nowhere but at the start, so this asks whether the message
    // begins with the text.
    EXPECT_EQ(rig.host.messages[0].rfind(c.message, 0), 0u) << c.what << ": " << rig.host.messages[0];
    EXPECT_EQ(rig.engine.RecordState(), reelsp2::Stopped) << c.what;
    // Five periods at 100 frames a second: a timer still running would have posted or grabbed by
    // then.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(rig.host.Take().empty()) << c.what;
    EXPECT_TRUE(rig.screen->grabs.empty()) << c.what;
    EXPECT_EQ(SizeOf(reelsp2::ReserveFileName(rig.file)), -1) << c.what;
    EXPECT_EQ(SizeOf(CaptureEngine::PartialFileName(rig.file)), -1) << c.what;
    EXPECT_EQ(testkit::ReadFile(rig.file), "the old recording") << c.what;
  }
}

TEST(StopRecording, BeforeTheFirstFrameNothingIsLeftAndAnOldFileStays) {
  Rig rig;
  testkit::WriteFile(rig.file, "the old recording");
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  // The reserve file is there as soon as the recording starts, before a frame is taken, so a stop
  // without frames has to remove it too.
  EXPECT_EQ(SizeOf(reelsp2::ReserveFileName(rig.file)), 780000);
  EXPECT_EQ(rig.host.statuses.back(), reelsp2::Recording);
  rig.engine.StopRecording();
  EXPECT_EQ(rig.host.statuses.back(), reelsp2::Stopped);
  EXPECT_EQ(SizeOf(reelsp2::ReserveFileName(rig.file)), -1);
  EXPECT_EQ(SizeOf(CaptureEngine::PartialFileName(rig.file)), -1);
  EXPECT_EQ(testkit::ReadFile(rig.file), "the old recording");
  EXPECT_TRUE(rig.host.results.empty());
  EXPECT_TRUE(rig.host.messages.empty());

  // With IncFilename the recording takes a numbered name; stopped early, it leaves no file either.
  rig.settings.IncFilename = 1;
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  // StartRecording writes the name it chose back into the caller's settings, so the object passed
  // in is changed and holds movie0001.avi from here on.
  EXPECT_EQ(rig.settings.AVIFileName, rig.folder.File("movie0001.avi"));
  rig.engine.StopRecording();
  EXPECT_EQ(SizeOf(rig.folder.File("movie0001.avi")), -1);
}

TEST(StopRecording, ARecordingWithFramesReplacesTheOldFileAndReportsTheCounts) {
  Rig rig;
  testkit::WriteFile(rig.file, "the old recording");
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  rig.Frame();
  rig.Frame();
  // Frames go into the partial file, which takes the old file's place at the stop; until then a
  // failure leaves the old recording whole.
  EXPECT_EQ(testkit::ReadFile(rig.file), "the old recording");  // until the recording ends
  rig.engine.StopRecording();
  EXPECT_EQ(testkit::ReadFile(rig.file).substr(0, 4), "RIFF");
  ASSERT_EQ(rig.host.results.size(), 1u);
  EXPECT_EQ(rig.host.results[0], (std::pair<int32_t, int32_t>{2, 0}));
  EXPECT_EQ(capturetest::ReadAviFrames(rig.file).chunks.size(), 2u);
}

TEST(StartRecording, StreamHeaderAndFormatByDepthCompressorAndRates) {
  struct Case {
    int32_t maxBpp;
    int32_t compressor;
    double fps, fpsPlay;
    uint32_t handler, scale, rate;
    uint32_t strfCompression;
    uint16_t strfBits, captureBits;
  };
  // The rate divided by the scale is the playback rate, and the rate is 1000 × FPS. For 5 frames
  // taken and 15 played, the scale is 1000 × 5 / 15 = 333 cut to a whole number and the rate 5000,
  // which plays at about 15.02 frames a second. Equal rates give 1000 and 10000, exactly 10.
  const Case cases[] = {
      // a 32-bit screen with the default compressor: Video 1 from 24-bit frames
      {0, 0, 10, 10, FourCC("MSVC"), 1000, 10000, FourCC("MSVC"), 16, 24},
      {0, 0, 5, 15, FourCC("MSVC"), 333, 5000, FourCC("MSVC"), 16, 24},
      {8, 0, 10, 10, FourCC("MRLE"), 1000, 10000, 1, 8, 8},
      {24, Code("DIB "), 10, 10, FourCC("DIB "), 1000, 10000, 0, 24, 24},
      // uncompressed from a 32-bit screen: 24-bit frames, with no fourth byte for readers to take
      // for a transparent alpha
      {0, Code("DIB "), 10, 10, FourCC("DIB "), 1000, 10000, 0, 24, 24},
      {16, 0, 10, 10, FourCC("MSVC"), 1000, 10000, FourCC("MSVC"), 16, 16},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.settings.MaxBpp = c.maxBpp;
    rig.settings.Compressor = c.compressor;
    rig.settings.FPS = c.fps;
    rig.settings.FPSPlay = c.fpsPlay;
    rig.settings.Compress = 70;
    // Paused, the timer's grabs take no frame: the one frame is a single shot.
    ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Paused, rig.settings));
    EXPECT_EQ(rig.engine.CaptureBitmap().biBitCount, c.captureBits);
    // A row is padded to a multiple of four bytes and there are 16 rows: 24 bits give 96 × 16 =
    // 1536 bytes, 16 bits 64 × 16 = 1024 and 8 bits 32 × 16 = 512.
    EXPECT_EQ(rig.engine.frameBytes(), (32u * c.captureBits / 8 + 3) / 4 * 4 * 16);
    // A single shot writes its frame before it returns, so the recording can be stopped without a
    // Dispatch.
    rig.engine.OnSingleShot();
    rig.engine.StopRecording();
    const capturetest::AviFrames avi = capturetest::ReadAviFrames(rig.file);
    // The AVI stream header has 56 bytes, and the offsets below count within it. The size is
    // asserted first because U32 does not check its range.
    ASSERT_EQ(avi.strh.size(), 56u);
    EXPECT_EQ(U32(avi.strh, 4), c.handler) << c.maxBpp;
    EXPECT_EQ(U32(avi.strh, 20), c.scale) << c.maxBpp;  // dwScale
    EXPECT_EQ(U32(avi.strh, 24), c.rate) << c.maxBpp;   // dwRate
    // Compress is a percentage and the header counts in hundredths of one: 70 becomes 7000.
    EXPECT_EQ(U32(avi.strh, 40), 7000u) << c.maxBpp;    // dwQuality
    // Offsets 16 and 14 in the bitmap header are the compression and the bits per pixel. They
    // describe the stored stream, so Video 1 shows 16 bits although it was fed 24-bit frames.
    EXPECT_EQ(U32(avi.strf, 16), c.strfCompression) << c.maxBpp;
    EXPECT_EQ(base::LoadU16(reinterpret_cast<const unsigned char*>(avi.strf.data()) + 14), c.strfBits) << c.maxBpp;
    ASSERT_EQ(avi.chunks.size(), 1u) << c.maxBpp;
    // Without compression the chunk holds the frame as it was captured, so the sizes must agree.
    if (c.handler == FourCC("DIB ")) {
      EXPECT_EQ(avi.chunks[0].size(), rig.engine.frameBytes());
    }
  }
}

}  // namespace

namespace {

// Fills the ring, goes past it and follows the stop through to the host. GrabFrame itself merely
// posts StopForDrops; the recording ends when that message is handed to the engine.
TEST(GrabFrame, WithTenFramesWaitingTheEleventhIsDroppedAndTooManyDropsStop) {
  Rig rig;
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  for (int i = 0; i < 10; ++i) rig.Frame();  // written as they come
  for (int i = 0; i < 10; ++i) rig.Frame(false);  // then the writer stalls
  // Taken away and not dispatched, so all ten slots stay occupied and the next grab finds none
  // free.
  std::vector<EngineMessage> posted = rig.host.Take();
  ASSERT_EQ(posted.size(), 10u);
  EXPECT_EQ(rig.engine.framesDropped(), 0);

  // Each further grab is a drop; 11 frames counted, so the recording stops at the drop for which
  // 2 × dropped > 10 written + dropped, the eleventh.
  for (int d = 1; d <= 11; ++d) {
    rig.Frame(false);
    posted = rig.host.Take();
    ASSERT_EQ(posted.size(), 1u) << d;
    EXPECT_EQ(posted[0].kind, d < 11 ? EngineMessage::FrameDropped : EngineMessage::StopForDrops) << d;
  }
  EXPECT_EQ(rig.engine.framesDropped(), 11);
  // A mark and not a count: here ten frames were written, in the 30-a-second test none, and both
  // end at -10. Code that reads framesWritten after the stop rule has to expect a negative number.
  EXPECT_EQ(rig.engine.framesWritten(), -10);
  EXPECT_EQ(rig.screen->grabs.size(), 20u);  // a dropped frame reads no screen

  // A dropped-frame message arriving after the stop rule writes nothing.
  rig.engine.OnEngineMessage({EngineMessage::FrameDropped});
  EXPECT_EQ(rig.engine.framesWritten(), -10);
  // The ten frames still waiting in the ring are not written at this stop, so the file ends with
  // the ten written before the stall.
  rig.engine.OnEngineMessage({EngineMessage::StopForDrops});
  EXPECT_EQ(rig.engine.RecordState(), reelsp2::Stopped);
  EXPECT_EQ(rig.host.frameRateReports, 1);
  // The window is idle before the report shows, so the state read while it shows is stopped.
  EXPECT_EQ(rig.host.events, (std::vector<std::string>{"stopped", "frame-rate report"}));
  // After a stop for drops the host gets the frame-rate report in place of the usual result.
  EXPECT_TRUE(rig.host.results.empty());
  EXPECT_EQ(capturetest::ReadAviFrames(rig.file).chunks.size(), 10u);  // the frames written are kept
}

TEST(GrabFrame, AWriterThatNeverRunsStopsTheRecordingAtTheFirstDrop) {
  Rig rig;
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  for (int i = 0; i < 10; ++i) rig.Frame(false);
  rig.host.Take();
  // Nothing was written, so with one drop 2 × 1 > 0 + 1 already holds and this grab is the last.
  rig.Frame(false);
  const std::vector<EngineMessage> posted = rig.host.Take();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].kind, EngineMessage::StopForDrops);
}

TEST(GrabFrame, TheDropRuleWaitsForASecondOfFrames) {
  // At 30 a second a writer stalled from the start holds ten frames; the drops that follow stop
  // the recording only once thirty frames were counted. The frame timer grabs too.
  Rig rig;
  rig.settings.FPS = 30;
  rig.settings.FPSPlay = 30;
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  bool stopped = false;
  // Bounded at 100 grabs, so a rule that never fires ends in a failed assertion and not in an
  // endless loop.
  for (int i = 0; i < 100 && !stopped; ++i) {
    rig.Frame(false);
    for (const EngineMessage& m : rig.host.Take()) stopped = stopped || m.kind == EngineMessage::StopForDrops;
  }
  ASSERT_TRUE(stopped);
  EXPECT_EQ(rig.engine.framesWritten(), -10);
  // Lower bounds and not exact counts, since the timer may add grabs of its own between those made
  // here.
  EXPECT_GE(rig.engine.framesGrabbed() + rig.engine.framesDropped(), 30);
  EXPECT_GE(rig.engine.framesDropped(), 16);
  // Take kept the stop message from the engine, so the recording is still on and has to be stopped
  // here.
  rig.engine.StopRecording();
}

TEST(GrabFrame, CursFrameThreeReadsTheScreenOnGrabsZeroThreeAndSix) {
  Rig rig;
  rig.settings.CursFrame = 3;
  rig.settings.MaxBpp = 24;
  rig.settings.Compressor = Code("DIB ");
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  for (int i = 0; i < 7; ++i) {
    rig.screen->pointer.x = i;  // the cursor moves at the full rate
    rig.Frame();
  }
  rig.engine.StopRecording();
  EXPECT_EQ(rig.screen->grabs.size(), 3u);
  const capturetest::AviFrames avi = capturetest::ReadAviFrames(rig.file);
  ASSERT_EQ(avi.chunks.size(), 7u);
  // 32 pixels of three bytes make 96, already a multiple of four. The top row therefore starts at
  // 15 × 96 = 1440.
  const uint32_t stride = (32 * 3 + 3) / 4 * 4;
  for (int i = 0; i < 7; ++i) {
    const std::string& f = avi.chunks[size_t(i)];
    // The top row is the DIB's last; the screen's number at the frame's far corner, the white
    // cursor at the pointer.
    const size_t top = size_t(15) * stride;
    // The fake screen fills a picture with the number of its read. Grabs 0 to 2 show 1, grabs 3 to
    // 5 show 2 and grab 6 shows 3, so the frames between reads repeat the last picture. Pixel 31
    // is out of the cursor's reach.
    EXPECT_EQ(uint8_t(f[top + size_t{3} * 31]), uint8_t(i / 3 + 1)) << "grab " << i;
    EXPECT_EQ(uint8_t(f[top + 3 * size_t(i)]), 0xFF) << "grab " << i;
    // A picture that is used again still carries the cursor drawn last time, so the background
    // under it has to be put back before the cursor is drawn at its new place.
    if (i > 0) {
      EXPECT_NE(uint8_t(f[top + 3 * size_t(i - 1)]), 0xFF) << "grab " << i << ": the old cursor";
    }
  }
}

TEST(GrabFrame, PanningFollowsThePointerClampsAndInvertsWithTheModifierKeys) {
  struct Step {
    int32_t x, y;
    bool shift, control;
    int32_t startX, startY;
  };
  struct Case {
    int32_t panLocked;
    std::vector<Step> steps;
  };
  // The area moves by the pointer's change since the last grab, not to the pointer: from 500 to
  // 550 takes the left edge from 100 to 150. The pointer is followed even while a key stops the
  // panning. In the last locked step it goes from 2900 to 2800 and the area moves by 100; measured
  // from 3000, before Shift was held, it would have been 200. Unlocked, the first step moves
  // nothing, and 600 to 650 with Shift pans by 50.
  const Case cases[] = {
      {1,
       {{550, 520, false, false, 150, 120},
        {-400, 520, false, false, 0, 120},  // held at the left edge
        {3000, 3000, false, false, 1920 - 32 - 1, 1080 - 16 - 1},
        {2900, 2900, true, false, 1920 - 32 - 1, 1080 - 16 - 1},  // Shift alone: no panning
        {2800, 2800, false, false, 1920 - 32 - 1 - 100, 1080 - 16 - 1 - 100}}},
      {0,
       {{600, 600, false, false, 100, 100},
        {650, 620, true, false, 150, 120},  // Shift alone pans
        {700, 700, true, true, 150, 120}}},  // Shift and Ctrl do not
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.settings.StartX = 100;
    rig.settings.StartY = 100;
    rig.settings.PanLocked = c.panLocked;
    rig.settings.PanModifiers = 4;
    rig.settings.ShowRect = 1;
    // Set before the start, because the first step's move is measured from where the pointer was
    // then.
    rig.screen->pointer = {500, 500};
    ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
    EXPECT_EQ(rig.host.frameWindow, (screen::Rect{100, 100, 132, 116}));
    for (const Step& s : c.steps) {
      rig.screen->pointer = {s.x, s.y, s.shift, s.control};
      rig.Frame();
      EXPECT_EQ(rig.screen->grabs.back(), (std::pair<int32_t, int32_t>{s.startX, s.startY}))
          << "locked " << c.panLocked << " at " << s.x << "," << s.y;
    }
    ASSERT_FALSE(rig.host.frameWindowMoves.empty());
    // The frame window goes with the area, so its last move ends where the last grab read the
    // screen.
    EXPECT_EQ(rig.host.frameWindowMoves.back(), (std::pair<int32_t, int32_t>{c.steps.back().startX, c.steps.back().startY}));
    EXPECT_EQ(rig.host.areaPans, rig.host.frameWindowMoves) << "the notes hear of every move the frame makes";
    rig.engine.StopRecording();
    EXPECT_TRUE(rig.host.frameWindowHidden);
    // The engine's own settings follow the panning, so after the stop they hold the last position
    // and not the one recorded from first.
    EXPECT_EQ(rig.engine.Settings().StartX, c.steps.back().startX);
  }
}

}  // namespace

namespace {

// Raw 24-bit frames of a 32 × 16 area at (100, 100), so that pixels can be read back.
void RawArea(reelsp2::RecorderSettings& s) {
  // PixelAt relies on this depth and on having no compression; with other settings its offsets
  // would point at the wrong bytes.
  s.MaxBpp = 24;
  s.Compressor = Code("DIB ");
  s.StartX = 100;
  s.StartY = 100;
}

// The pixel (x, y) of a raw frame, counted from the top, as 0xRRGGBB.
uint32_t PixelAt(const std::string& frame, int32_t x, int32_t y) {
  // Rows are stored from the bottom up and pixels as blue, green, red. Pixel (10, 5) lies in row
  // 15 - 5 = 10 and so at 10 × 96 + 30 = 990. Fits frames of 32 × 16 alone.
  const size_t at = size_t(15 - y) * ((size_t{32} * 3 + 3) / 4 * 4) + size_t(x) * 3;
  return uint32_t(uint8_t(frame[at + 2])) << 16 | uint32_t(uint8_t(frame[at + 1])) << 8 | uint8_t(frame[at]);
}

TEST(GrabFrame, TheCursorIsDrawnOnTheAreaEdgesIncludedAndOnlyWithRecordCursor) {
  struct Case {
    int32_t x, y, recordCursor;
    bool drawn;
  };
  // The area reaches from (100, 100) to (132, 116), and both far edges count as inside although
  // the last pixel is (131, 115). One step further, at 133, 117 or 99, the cursor is not even
  // read.
  const Case cases[] = {{110, 105, 1, true}, {132, 116, 1, true},  {133, 116, 1, false},
                        {132, 117, 1, false}, {99, 105, 1, false}, {110, 105, 0, false}};
  for (const Case& c : cases) {
    Rig rig;
    RawArea(rig.settings);
    rig.settings.RecordCursor = c.recordCursor;
    ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
    rig.screen->pointer = {c.x, c.y};
    rig.Frame();
    rig.engine.StopRecording();
    EXPECT_EQ(rig.screen->cursorReads, c.drawn ? 1 : 0) << c.x << "," << c.y;
    // At x = 132 the cursor's own pixel would be column 32, just outside the frame, so there is
    // nothing to read back.
    if (c.drawn && c.x < 132) {
      EXPECT_EQ(PixelAt(capturetest::ReadAviFrames(rig.file).chunks.at(0), c.x - 100, c.y - 100), 0xFFFFFFu);
    }
  }
}

TEST(GrabFrame, AStarburstInTheButtonsColourWhileAButtonIsHeld) {
  struct Case {
    bool left, right;
    uint32_t rgb;  // at the end of the horizontal line; 0 for none
  };
  for (const Case c : {Case{true, false, 0x0000FF}, Case{false, true, 0x00FF00}, Case{false, false, 0}}) {
    Rig rig;
    RawArea(rig.settings);
    rig.settings.AddStarburst = 1;
    rig.settings.StarSize = 6;
    // A COLORREF keeps red in the low byte, the reverse of what PixelAt returns: 0xFF0000 here is
    // 0x0000FF there.
    rig.settings.LClickColor = 0xFF0000;  // COLORREF blue
    rig.settings.RClickColor = 0x00FF00;
    ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
    rig.screen->pointer = {116, 108};
    rig.screen->pointer.leftButton = c.left;
    rig.screen->pointer.rightButton = c.right;
    rig.Frame();
    rig.engine.StopRecording();
    const std::string frame = capturetest::ReadAviFrames(rig.file).chunks.at(0);
    const uint32_t background = 0x010101;  // the first screen read
    // The pointer at (116, 108) is (16, 8) in the frame. The straight lines reach StarSize = 6
    // further, to column 22 and row 2, and the diagonals 18 / 4 = 4, to (12, 4). Column 25 lies
    // past the end and must keep the background.
    EXPECT_EQ(PixelAt(frame, 16 + 6, 8), c.rgb ? c.rgb : background) << c.left << c.right;
    EXPECT_EQ(PixelAt(frame, 16, 8 - 6), c.rgb ? c.rgb : background) << c.left << c.right;
    EXPECT_EQ(PixelAt(frame, 16 - 4, 8 - 4), c.rgb ? c.rgb : background) << "diagonal by 3 × 6 / 4";
    EXPECT_EQ(PixelAt(frame, 16 + 9, 8), background);
  }
}

TEST(GrabSingleFrame, WhilePausedAddsExactlyOneFrameAndStaysPaused) {
  Rig rig;
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Paused, rig.settings));
  rig.Frame();  // a paused grab takes nothing
  EXPECT_TRUE(rig.screen->grabs.empty());
  rig.engine.OnSingleShot();
  rig.engine.OnSingleShot();
  rig.host.Dispatch(rig.engine);
  EXPECT_EQ(rig.engine.RecordState(), reelsp2::Paused);
  EXPECT_EQ(rig.host.statuses.back(), reelsp2::Paused);
  // The two single shots wrote their frames themselves, so their grab messages, dispatched above,
  // must not add to the count.
  EXPECT_EQ(rig.engine.framesWritten(), 2);
  rig.engine.SetRecordState(reelsp2::Recording);
  rig.engine.OnSingleShot();  // only while paused
  EXPECT_EQ(rig.engine.framesWritten(), 2);
  rig.engine.StopRecording();
  EXPECT_EQ(capturetest::ReadAviFrames(rig.file).chunks.size(), 2u);
}

TEST(GrabSingleFrame, InTwoHalvesTheScreenIsReadFirstAndWrittenAsRead) {
  Rig rig;
  rig.settings.Compressor = Code("DIB ");
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Paused, rig.settings));
  for (int frame = 1; frame <= 3; ++frame) {
    // The first half reads the screen and keeps the picture, the second half writes it. A false
    // return would mean there is no picture to write.
    EXPECT_TRUE(rig.engine.TakeSingleFrame()) << frame;
    EXPECT_EQ(rig.screen->grabs.size(), size_t(frame));
    EXPECT_EQ(rig.engine.framesWritten(), frame - 1) << "nothing written before the second half";
    rig.engine.WriteSingleFrame();
    EXPECT_EQ(rig.engine.framesWritten(), frame);
    EXPECT_EQ(rig.engine.RecordState(), reelsp2::Paused);
    rig.host.Dispatch(rig.engine);  // the grab's own message writes nothing more
    EXPECT_EQ(rig.engine.framesWritten(), frame);
  }
  rig.engine.StopRecording();
  const capturetest::AviFrames avi = capturetest::ReadAviFrames(rig.file);
  ASSERT_EQ(avi.chunks.size(), 3u);
  // The first byte of a frame carries the number of its screen read, so 1, 2 and 3 show that no
  // picture was written twice or skipped.
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(uint8_t(avi.chunks[k][0]), k + 1) << "each frame is its own screen read";
}

TEST(GrabSingleFrame, AFullRingLeftFromBeforeThePauseNeverDropsTheSingleFrame) {
  Rig rig;
  rig.settings.Compressor = Code("DIB ");
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  for (int i = 0; i < 10; ++i) rig.Frame(false);  // every slot waits for the writer
  rig.engine.SetRecordState(reelsp2::Paused);
  // All ten slots are taken, which in a running recording would make this grab a drop. The single
  // shot gets its slot all the same, and the ten older frames never reach the file.
  rig.engine.OnSingleShot();
  EXPECT_EQ(rig.engine.framesDropped(), 0);
  EXPECT_EQ(rig.engine.framesWritten(), 1) << "the single frame, not one grabbed before the pause";
  rig.host.Dispatch(rig.engine);  // the waiting frames' messages come while paused
  EXPECT_EQ(rig.engine.framesWritten(), 1);
  rig.engine.StopRecording();
  const capturetest::AviFrames avi = capturetest::ReadAviFrames(rig.file);
  ASSERT_EQ(avi.chunks.size(), 1u);
  EXPECT_EQ(uint8_t(avi.chunks[0][0]), 11) << "the eleventh screen read";
}

TEST(GrabFrame, TheFlashIsDrawnAndRemovedUnlessTheAreaCoversTheScreen) {
  struct Case {
    int32_t width, height, xors;
  };
  // The rectangle is drawn by XOR, so drawing it a second time brings the screen back: one frame
  // makes two calls. An odd number would leave a rectangle behind.
  for (const Case c : {Case{32, 16, 2}, Case{1920, 1080, 0}}) {
    Rig rig;
    rig.settings.ShowRect = 1;
    rig.settings.BlinkRect = 1;
    rig.settings.Width = c.width;
    rig.settings.Height = c.height;
    ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
    rig.Frame();
    rig.engine.StopRecording();
    EXPECT_EQ(rig.screen->xorRectangles, c.xors) << c.width;
    // The flash takes the place of the frame window, so ShowRect being set must not open one as
    // well.
    EXPECT_EQ(rig.host.frameWindow, screen::Rect{}) << "no frame window with BlinkRect";
  }
}

TEST(WriteVideoFrame, KeyFramesEveryKeyFramesFramesAndQualityFromCompress) {
  Rig rig;
  // Key frames fall on the frame numbers divisible by three: 0, 3 and 6 of the seven. The picture
  // stays the same throughout, so a change on the screen cannot be what makes a frame a key frame.
  rig.settings.KeyFrames = 3;
  // The screen is read once; the frames after it repeat it unchanged.
  rig.settings.CursFrame = 100;
  rig.settings.RecordCursor = 0;
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  for (int i = 0; i < 7; ++i) {
    rig.engine.GrabFrame();
    rig.host.Dispatch(rig.engine);
  }
  rig.engine.StopRecording();
  const capturetest::AviFrames avi = capturetest::ReadAviFrames(rig.file);
  EXPECT_EQ(avi.keys, (std::vector<bool>{true, false, false, true, false, false, true}));
}

TEST(StartRecording, ARecordingCutOffBeforeItsEndIsFinishedUnderANameOfItsOwnAndTheUserTold) {
  struct Case {
    int32_t incFilename;
    const char* recorded;   // the name the cut-off recording was written to
    const char* finished;   // where it is finished
    const char* next;       // where the new recording goes
  };
  // Without numbering the new recording needs the name movie.avi itself, so the cut-off one is
  // finished under a recovered name. With numbering it keeps its own name, and the new recording
  // goes on to the next number.
  const Case cases[] = {{0, "movie.avi", "movie-recovered0001.avi", "movie.avi"},
                        {1, "movie0003.avi", "movie0003.avi", "movie0004.avi"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recorded);
    testsupport::ScratchFolder folder;
    const std::string file = folder.File(c.recorded);
    // Three frames written, and the process killed.
    const int code = testkit::InChild([&] {
      auto screen = std::make_shared<FakeScreenState>();
      TestHost host;
      CaptureEngine engine(host, capturetest::FakeScreen(screen));
      reelsp2::RecorderSettings s = capturetest::QuietSettings(file);
      if (!engine.StartRecording(reelsp2::Recording, s)) return 11;
      for (int i = 0; i < 3; ++i) {
        engine.GrabFrame();
        host.Dispatch(engine);
      }
      // SIGKILL cannot be caught and no destructor runs, so the partial file and the reserve file
      // stay behind as after a real crash. The codes 11 and 12 would tell of a start that failed
      // or a signal that did not end the child.
      std::raise(SIGKILL);
      return 12;
    });
    // InChild gives -1 for a child ended by a signal.
    ASSERT_EQ(code, -1);
    ASSERT_GT(SizeOf(CaptureEngine::PartialFileName(file)), 0);

    Rig rig;
    rig.settings = capturetest::QuietSettings(file);
    rig.settings.IncFilename = c.incFilename;
    // The start itself finds the partial file and finishes it before the new recording can take
    // over the name.
    ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
    EXPECT_TRUE(rig.host.messages.empty()) << "no box holds the start up";
    ASSERT_EQ(rig.host.statusLines.size(), 1u);
    EXPECT_EQ(rig.host.statusLines[0], "A recording cut off before its end is finished as " +
                                           folder.File(c.finished) + " (3 frames).");
    rig.Frame();
    rig.engine.StopRecording();
    EXPECT_EQ(capturetest::ReadAviFrames(folder.File(c.finished)).chunks.size(), 3u);
    EXPECT_EQ(capturetest::ReadAviFrames(folder.File(c.next)).chunks.size(), 1u);
    // Both leftovers of the killed recording must be gone once the next one has ended, or a later
    // start would find them again.
    EXPECT_EQ(SizeOf(CaptureEngine::PartialFileName(file)), -1);
    EXPECT_EQ(SizeOf(reelsp2::ReserveFileName(file)), -1);
    const std::string probe = avitest::ProbeVideo(folder.File(c.finished));
    if (!probe.empty()) {
      EXPECT_NE(probe.find("nb_read_frames=3"), std::string::npos) << probe;
    }
  }
}

TEST(WriteVideoFrame, AFullDiskStopsTheRecordingAndLeavesAPlayableFile) {
  testsupport::ScratchFolder folder;
  const std::string file = folder.File("full.avi");
  // A file-size limit plays the full disk, in a child process of its own.
  const int code = testkit::InChild([&] {
    // By default this signal ends the process at the first write past the limit. Ignored, it lets
    // the write fail with an error, which the engine can treat like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{3'000'000, 3'000'000};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    auto screen = std::make_shared<FakeScreenState>();
    TestHost host;
    CaptureEngine engine(host, capturetest::FakeScreen(screen));
    reelsp2::RecorderSettings s = capturetest::QuietSettings(file);
    // A frame takes 320 × 240 × 3 = 230,400 bytes, so about thirteen fill the 3,000,000 allowed,
    // well within the 40 grabs of the loop.
    s.Width = 320;
    s.Height = 240;
    s.MaxBpp = 24;
    s.Compressor = Code("DIB ");
    if (!engine.StartRecording(reelsp2::Recording, s)) return 11;
    for (int i = 0; i < 40 && engine.RecordState() != reelsp2::Stopped; ++i) {
      engine.GrabFrame();
      host.Dispatch(engine);
    }
    // Nothing here calls StopRecording, so a stopped state means that the engine ended the
    // recording by itself. The exit codes 10 to 14 tell which step failed, as the child's own
    // assertions would not reach the parent.
    if (engine.RecordState() != reelsp2::Stopped) return 12;
    if (host.messages.size() != 1 || host.messages[0].find("disk") == std::string::npos) return 13;
    return engine.framesWritten() > 0 && engine.framesWritten() < 40 ? 0 : 14;
  });
  ASSERT_EQ(code, 0);
  const std::string probe = avitest::ProbeVideo(file);
  EXPECT_NE(probe.find("codec_name=rawvideo"), std::string::npos) << probe;
  const size_t at = probe.find("nb_read_frames=");
  ASSERT_NE(at, std::string::npos) << probe;
  // "nb_read_frames=" has 15 characters, so atoi starts at the number behind it.
  const int frames = std::atoi(probe.c_str() + at + 15);
  EXPECT_GT(frames, 0);
  // The reader's count must match the chunks found by walking the file, so a frame cut in half at
  // the limit would show here.
  EXPECT_EQ(size_t(frames), capturetest::ReadAviFrames(file).chunks.size());
}

}  // namespace
