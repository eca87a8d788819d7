/*
 * Checks the small rules a recording is built on, from file naming and frame timing to panning and
 * settings, by calling free functions with plain values. Most tests walk a local table of cases
 * and put the inputs in the failure message, because one assertion serves all the rows. The tests
 * share no state and can run in any order. Only one of them touches the disk; the other naming
 * tests pass in their own answer to whether a file exists.
 */
#include "recorder/capture/CaptureRules.h"

#include <gtest/gtest.h>

#include <set>

#include "recorder/capture/FileNaming.h"
#include "recorder/capture/FrameTiming.h"
#include "tests/support/ScratchFolder.h"

namespace {

using reelsp2::FourCC;

TEST(AviFileName, EmptyBecomesCaptureAndAviIsAddedUnlessPresentInAnyCase) {
  EXPECT_EQ(reelsp2::AviFileName(""), "capture.avi");
  EXPECT_EQ(reelsp2::AviFileName("movie"), "movie.avi");
  // The match ignores case, but the name comes back in the spelling it was given.
  EXPECT_EQ(reelsp2::AviFileName("MOVIE.AVI"), "MOVIE.AVI");
  EXPECT_EQ(reelsp2::AviFileName("take.avi2"), "take.avi2");  // ".avi" within the last five characters
}

TEST(NextNumberedFileName, TakesTheFirstFreeNumberOfTheSeries) {
  struct Case {
    std::string name;
    std::set<std::string> existing;
    std::string expected;
  };
  // Four digits before the extension are the number to start from, and that number itself is used
  // if free: with 0007 and 0008 taken, clip0007 gives 0009. Zero is never given out. From 9001 up
  // the digits count as part of the name and a new series starts after an underscore, while 9000
  // still counts as a number.
  const Case cases[] = {
      {"capture.avi", {}, "capture0001.avi"},
      {"clip9000.avi", {}, "clip9000.avi"},
      {"clip9001.avi", {}, "clip9001_0001.avi"},
      {"clip9500.avi", {}, "clip9500_0001.avi"},
      {"clip.avi", {"clip0001.avi"}, "clip0002.avi"},
      {"clip0007.avi", {}, "clip0007.avi"},
      {"clip0007.avi", {"clip0007.avi", "clip0008.avi"}, "clip0009.avi"},
      {"/data/v1.2/take", {}, "/data/v1.2/take0001"},  // a dot in a folder is no extension
      {"clip0000.avi", {}, "clip0001.avi"},
  };
  for (const Case& c : cases) {
    auto next = reelsp2::NextNumberedFileName(c.name, [&](const std::string& n) { return c.existing.count(n) > 0; });
    ASSERT_TRUE(next) << c.name;
    EXPECT_EQ(next.value(), c.expected) << c.name;
  }
}

TEST(NextNumberedFileName, ReportsWhenEveryNumberIsTakenRatherThanOverwrite) {
  // Every name is reported as taken, so the search has to end by itself after 9999 and return an
  // error.
  auto next = reelsp2::NextNumberedFileName("clip.avi", [](const std::string&) { return true; });
  ASSERT_FALSE(next);
  EXPECT_EQ(next.error().kind, reelsp2::FileNameError::AllNumbersTaken);
  EXPECT_NE(next.error().message.find("clip9999.avi"), std::string::npos);
}

TEST(NextNumberedFileName, LooksAtTheRealFolder) {
  testsupport::ScratchFolder folder;
  std::FILE* f = std::fopen(folder.File("clip0001.avi").c_str(), "wb");
  // Must stop the test here, since closing a null stream is undefined. The file stays empty: only
  // its existence matters.
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  auto next = reelsp2::NextNumberedFileName(folder.File("clip.avi"), reelsp2::FileExists);
  ASSERT_TRUE(next);
  EXPECT_EQ(next.value(), folder.File("clip0002.avi"));
}

TEST(NextFrameDelay, LateShortensByTenEarlyWaitsTheLeadAndFiveEitherWayIsOnTime) {
  struct Case {
    int64_t error;
    int32_t expected;
  };
  // A positive error means late. Being 6 late gives 100 - 10 = 90, and 250 late gives 90 too, so
  // the cut doesn't grow with the delay. Being 6 early gives 100 + 6 = 106.
  for (const Case c : {Case{6, 90}, Case{-6, 106}, Case{5, 100}, Case{-5, 100}, Case{0, 100}, Case{250, 90}}) {
    EXPECT_EQ(reelsp2::NextFrameDelay(c.error, 100), c.expected) << c.error;
  }
}

TEST(VideoStreamHeader, RatesScaleQualityAndFrame) {
  struct Case {
    double fps, fpsPlay;
    uint32_t scale, rate;
  };
  // A player divides rate by scale. Capturing at 5 and playing at 15 gives rate 5 * 1000 = 5000
  // and scale 1000 * 5 / 15, cut to 333, so about 15.02 frames a second.
  for (const Case c : {Case{10, 10, 1000, 10000}, Case{5, 15, 333, 5000}, Case{29.97, 29.97, 1000, 29970}}) {
    const reelsp2::AVIStreamHeader h = reelsp2::VideoStreamHeader(FourCC("MSVC"), c.fps, c.fpsPlay, 85, 320, 240);
    EXPECT_EQ(h.dwScale, c.scale) << c.fps << "/" << c.fpsPlay;
    EXPECT_EQ(h.dwRate, c.rate) << c.fps << "/" << c.fpsPlay;
    EXPECT_EQ(h.fccType, FourCC("vids"));
    EXPECT_EQ(h.fccHandler, FourCC("MSVC"));
    EXPECT_EQ(h.dwQuality, 8500u);
    EXPECT_EQ(h.rcFrameRight, 320);
    EXPECT_EQ(h.rcFrameBottom, 240);
  }
}

TEST(PanningOn, LockedPansAndExactlyTheModifierKeysInvert) {
  struct Case {
    int32_t locked, modifiers;
    bool shift, control, alt;
    bool expected;
  };
  // The modifiers are a bit mask: 4 is Shift, 2 Ctrl, 1 Alt. The keys held must equal the mask
  // exactly to invert the lock. A mask of 0 never inverts, even though holding no keys would match
  // it, as the first row shows.
  const Case cases[] = {
      {1, 0, false, false, false, true},  {0, 0, true, false, false, false},
      {0, 4, true, false, false, true},   {0, 4, true, true, false, false},  // Shift and Ctrl is not Shift alone
      {1, 4, true, false, false, false},  {0, 6, true, true, false, true},
      {0, 1, false, false, true, true},   {1, 6, false, false, false, true},
  };
  for (const Case& c : cases) {
    screen::PointerState p;
    p.shift = c.shift;
    p.control = c.control;
    p.alt = c.alt;
    EXPECT_EQ(reelsp2::PanningOn(c.locked, c.modifiers, p), c.expected)
        << c.locked << " " << c.modifiers << " " << c.shift << c.control << c.alt;
  }
}

TEST(PanArea, FollowsAndStopsAtTheVirtualScreenEdges) {
  const screen::Rect v{0, 0, 1920, 1080};
  struct Case {
    int32_t x, y, dx, dy, ex, ey;
  };
  const Case cases[] = {
      {100, 100, 50, -30, 150, 70},
      {10, 10, -50, -50, 0, 0},                 // never left of or above the screen
      {1500, 800, 500, 500, 1920 - 320 - 1, 1080 - 240 - 1},
      {1599, 839, 0, 0, 1599, 839},             // right − width − 1 itself stays
  };
  for (const Case& c : cases) {
    int32_t x = c.x, y = c.y;
    // Moves x and y in place, hence the copies of the case's values. In the third row 1500 + 500 =
    // 2000 is cut back to 1599.
    reelsp2::PanArea(x, y, 320, 240, c.dx, c.dy, v);
    EXPECT_EQ(x, c.ex) << c.x << "+" << c.dx;
    EXPECT_EQ(y, c.ey) << c.y << "+" << c.dy;
  }
  int32_t x = 0, y = 0;
  // The right-hand limit would be 1920 - 1920 - 1 = -1 here, so the lower bound of 0 has to win
  // over it.
  reelsp2::PanArea(x, y, 1920, 1080, 5, 5, v);  // as large as the screen: stays on it
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(FlashShows, OnlyWithBlinkRectAndNotForAnAreaCoveringTheWholeScreen) {
  const screen::Rect v{0, 0, 1920, 1080};
  reelsp2::RecorderSettings s;
  s.ShowRect = 1;
  s.BlinkRect = 1;
  s.Width = 1920;
  s.Height = 1080;
  EXPECT_FALSE(reelsp2::FlashShows(s, 0, 0, v));
  s.Width = 320;
  s.Height = 240;
  EXPECT_TRUE(reelsp2::FlashShows(s, 0, 0, v));
  // This area is small enough to flash, so the false result comes from BlinkRect alone.
  s.BlinkRect = 0;
  EXPECT_FALSE(reelsp2::FlashShows(s, 100, 100, v));
}

TEST(CursorOnArea, BothEdgesIncluded) {
  struct Case {
    int32_t x, y;
    bool on;
  };
  // The far corner is 100 + 320 = 420 and 100 + 240 = 340, both still on the area. Each failing
  // point is one pixel past a single edge.
  for (const Case c : {Case{100, 100, true}, Case{420, 340, true}, Case{421, 200, false}, Case{200, 341, false},
                       Case{99, 200, false}, Case{250, 99, false}}) {
    EXPECT_EQ(reelsp2::CursorOnArea(c.x, c.y, 100, 100, 320, 240), c.on) << c.x << "," << c.y;
  }
}

TEST(CaptureSettingsProblem, RatesAndAreaAreCheckedBeforeAnyDivision) {
  struct Case {
    double fps, fpsPlay;
    int32_t width, height;
    bool ok;
  };
  // Positive rates can still be refused: 0.001 played at 1000 would give a stream scale of 1000 *
  // 0.001 / 1000, which truncates to 0.
  const Case cases[] = {{10, 10, 320, 240, true},  {0, 10, 320, 240, false},   {-5, 10, 320, 240, false},
                        {10, 0, 320, 240, false},  {10, 10, 0, 240, false},    {10, 10, 320, 0, false},
                        {0.001, 1000, 8, 8, false}, {2000, 10, 8, 8, false},   {10, 10, 40000, 8, false}};
  for (const Case& c : cases) {
    reelsp2::RecorderSettings s;
    s.FPS = c.fps;
    s.FPSPlay = c.fpsPlay;
    s.Width = c.width;
    s.Height = c.height;
    EXPECT_EQ(reelsp2::CaptureSettingsProblem(s).empty(), c.ok) << c.fps << " " << c.fpsPlay << " " << c.width << "x" << c.height;
  }
}

}  // namespace
