#include "postprocessor/dialogs/RecordingArea.h"

#include <gtest/gtest.h>

namespace vesk::dialogs {
namespace {

using enum RecordingAreaOption;

// 1024 x 768 pixels at 15 twips a pixel.
constexpr ScreenTwips kScreen{15360, 11520, 15, 15};

TEST(RecordingArea, EachOptionGivesItsRectangleInPixels) {
  const TwipsRect window{1080, 4845, 8340, 4155};
  // The top at 22.5 pixels rounds to 22 on its own; height 100.5 + 22 gives 122, where rounding
  // the sum 123 once would give 123.
  const TwipsRect halfPixels{0, 337.5, 0, 1507.5};
  // Bounds 1000..7000 by 500..4000 twips: the height is 266.67 - 33.33, rounded once to 233
  // (rounding each end first would give 234).
  const TwipsRect bounds = WindowsBounds({{1000, 500, 3000, 2000}, {5000, 3000, 2000, 1000}});
  struct Case {
    RecordingAreaOption option;
    TwipsRect window;
    PixelRect expected;
  } cases[] = {
      {FullScreen, window, {0, 0, 1024, 768}},
      {OneWindow, window, {72, 323, 556, 277}},
      {TopOfScreen, window, {0, 0, 1024, 600}},
      {TopOfScreen, halfPixels, {0, 0, 1024, 122}},
      {Column, window, {72, 0, 556, 768}},
      {AllWindows, window, {67, 33, 400, 233}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.option));
    const PixelRect r = RecordingRectangle(c.option, c.window, bounds, kScreen);
    EXPECT_EQ(r.startX, c.expected.startX);
    EXPECT_EQ(r.startY, c.expected.startY);
    EXPECT_EQ(r.width, c.expected.width);
    EXPECT_EQ(r.height, c.expected.height);
  }
}

TEST(RecordingArea, TheBoundsSpanTheWindowsGivenFromTheirStartValues) {
  const TwipsRect b = WindowsBounds({{2000, 1000, 500, 400}, {600, 3000, 900, 100}});
  EXPECT_EQ(b.left, 600);
  EXPECT_EQ(b.top, 1000);
  EXPECT_EQ(b.left + b.width, 2500);
  EXPECT_EQ(b.top + b.height, 3100);
}

}  // namespace
}  // namespace vesk::dialogs
