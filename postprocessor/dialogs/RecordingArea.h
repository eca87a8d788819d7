#pragma once
// The screen rectangle an AVI recording takes, from the chosen area and the windows' places in
// twips, as the recorder wants it: screen pixels, each quotient rounded halves to even.
#include <cstdint>
#include <vector>

namespace vesk::dialogs {

// The options of the set-up dialog, in their order.
enum class RecordingAreaOption { OneWindow, TopOfScreen, FullScreen, Column, AllWindows };

struct TwipsRect {
  double left = 0, top = 0, width = 0, height = 0;
};

struct PixelRect {
  int16_t startX = 0, startY = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct ScreenTwips {
  double width = 0, height = 0;              // the screen's size
  double twipsPerPixelX = 15, twipsPerPixelY = 15;
};

// The bounding box of the windows given (those with a plot type, at their stored places); the
// search starts from 1E10, 1E10, 0, 0, so an empty list gives that box.
TwipsRect WindowsBounds(const std::vector<TwipsRect>& windows);

// window is the plot window whose command runs; bounds the box of WindowsBounds.
PixelRect RecordingRectangle(RecordingAreaOption option, const TwipsRect& window, const TwipsRect& bounds,
                             const ScreenTwips& screen);

}  // namespace vesk::dialogs
