/*
 * Fills overlay lists with lines, texts and pixels and replays them onto a window to see what
 * appears. The list is a table counted from 1 with a fixed capacity, and its count tells both
 * where the next element goes and how far a replay runs. Replay receives the window's normal scale
 * as arguments, since the surface may be in another one at that moment.
 */
#include "postprocessor/draw/OverlayList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk {
namespace {

using graphics::kBlack;
using graphics::kWhite;

// windowScale of a plot 0..100 by 0..10 with the default margins: left, right, bottom, top.
constexpr double kLeft = -25, kRight = 110, kBottom = -3.5, kTop = 12;

std::unique_ptr<graphics::Surface> Window() {
  // Gives 270 / 135 = 2 pixels per X unit and 155 / 15.5 = 10 per Y unit.
  auto window = graphics::Surface::ForScreen(271, 156);
  window->SetScale(kLeft, kTop, kRight, kBottom);
  return window;
}

int PixelX(const graphics::Surface& s, double x) { return static_cast<int>(std::lround(s.ToPixelX(x))); }
int PixelY(const graphics::Surface& s, double y) { return static_cast<int>(std::lround(s.ToPixelY(y))); }

TEST(OverlayListTest, KeepsFifteenHundredElementsAndDropsTheNext) {
  auto list = std::make_unique<OverlayList>();
  // Each line carries its own index as x1, so the check on the last slot below shows that the
  // refused elements did not overwrite it.
  for (int i = 1; i <= kOverlayCapacity; ++i) ASSERT_TRUE(AppendOverlayLine(*list, i, 0, i, 1));
  EXPECT_FALSE(AppendOverlayText(*list, 1, 2, "1501st"));
  EXPECT_FALSE(AppendOverlayPixel(*list, 1, 2));
  EXPECT_EQ(list->windowOverlayCount, kOverlayCapacity);
  EXPECT_EQ(list->windowOverlayElements[kOverlayCapacity].kind, "LINE");
  EXPECT_EQ(list->windowOverlayElements[kOverlayCapacity].x1, kOverlayCapacity);
  EmptyOverlayList(*list);
  EXPECT_EQ(list->windowOverlayCount, 0);
  EXPECT_TRUE(AppendOverlayText(*list, 5, 6, "after"));
  EXPECT_EQ(list->windowOverlayElements[1].text, "after");
}

TEST(OverlayListTest, ReplayDrawsLinesTextAndPixelsAndSkipsUnknownKinds) {
  OverlayList list;
  AppendOverlayLine(list, 0, 0, 0, -1);  // a tick below the axis
  AppendOverlayText(list, 40, 8, "50");
  // Unlike the line and the text, this position is in device pixels, and it is read back in pixel
  // mode below.
  AppendOverlayPixel(list, 7, 9);
  // Written straight into the next slot; the count goes up first because slots start at 1.
  list.windowOverlayElements[++list.windowOverlayCount] = OverlayElement{"ARROW", 50, 5, 60, 5, ""};

  auto window = Window();
  // A colour other than black lets the text be told from the line and the pixel, which come out
  // black.
  window->SetForeColor(graphics::PaletteColor(4));
  ReplayOverlayList(list, *window, kLeft, kRight, kBottom, kTop);

  EXPECT_EQ(window->Point(0, -0.5), kBlack);
  EXPECT_EQ(window->Point(55, 5), kWhite);  // the unknown kind drew nothing
  int textInk = 0;
  // Converted before the switch to pixel mode: (40 + 25) x 2 = 130 and (12 - 8) x 10 = 40 mark the
  // corner from which the text's ink is searched.
  const int x0 = PixelX(*window, 40), y0 = PixelY(*window, 8);
  window->SetScaleMode(graphics::ScaleMode::Pixels);
  EXPECT_EQ(window->Point(7, 9), kBlack);
  for (int y = y0; y < y0 + 15; ++y)
    for (int x = x0; x < x0 + 20; ++x) textInk += window->Point(x, y) == graphics::PaletteColor(4);
  EXPECT_GT(textInk, 5);  // the text in the window's fore colour
}

TEST(OverlayListTest, ReplayUsesTheNormalScaleOfAMirroredWindow) {
  OverlayList list;
  AppendOverlayLine(list, 10, 0, 10, 10);
  auto window = Window();
  const int normalX = PixelX(*window, 10);
  // A mirrored Animation window runs X from right to left while its cells are painted.
  window->SetScale(110, kTop, -25, kBottom);
  ReplayOverlayList(list, *window, kLeft, kRight, kBottom, kTop);
  window->SetScaleMode(graphics::ScaleMode::Pixels);
  // Taken from a fresh window, because this one is in pixels by now.
  const int midY = PixelY(*Window(), 5);
  EXPECT_EQ(window->Point(normalX, midY), kBlack);
  // At X = 10 the normal column is 70 and its mirror image 270 - 70 = 200; ink there would mean
  // the replay had kept the mirrored scale.
  EXPECT_EQ(window->Point(window->PixelWidth() - 1 - normalX, midY), kWhite);
}

TEST(OverlayListTest, EmptyListReplaysNothing) {
  OverlayList list;
  auto window = graphics::Surface::ForScreen(20, 20);
  window->SetScaleMode(graphics::ScaleMode::Pixels);
  ReplayOverlayList(list, *window, kLeft, kRight, kBottom, kTop);
  // With nothing to draw, the replay must not even change the scale it was called in.
  EXPECT_EQ(window->GetScaleMode(), graphics::ScaleMode::Pixels);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(window->Point(x, y), kWhite);
}

}  // namespace
}  // namespace vesk
