/*
 * Turns window places in twips into the pixel rectangle of a recording. The box from WindowsBounds
 * counts only for AllWindows; the other options use the one window, the screen or both.
 */
#include "postprocessor/dialogs/RecordingArea.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace vesk::dialogs {

namespace {

int16_t Pixels(double value) { return base::ClampInt16(value); }

}  // namespace

TwipsRect WindowsBounds(const std::vector<TwipsRect>& windows) {
  // Windows at left 300, width 3000 and left 4500, width 1500 give left 300 and width 5700.
  double left = 1E10, top = 1E10, right = 0, bottom = 0;
  for (const TwipsRect& w : windows) {
    left = std::min(left, w.left);
    top = std::min(top, w.top);
    right = std::max(right, w.left + w.width);
    bottom = std::max(bottom, w.top + w.height);
  }
  return {left, top, right - left, bottom - top};
}

PixelRect RecordingRectangle(RecordingAreaOption option, const TwipsRect& window, const TwipsRect& bounds,
                             const ScreenTwips& screen) {
  const double tx = screen.twipsPerPixelX, ty = screen.twipsPerPixelY;
  switch (option) {
    case RecordingAreaOption::OneWindow:
      return {Pixels(window.left / tx), Pixels(window.top / ty), Pixels(window.width / tx), Pixels(window.height / ty)};
    // At 15 twips per pixel, top 1506 and height 3006 are 100.4 and 200.4 pixels: 100 + 200.4
    // gives 300, where the plain sum would give 301.
    case RecordingAreaOption::TopOfScreen:
      // The top is rounded on its own before the height is added.
      return {0, 0, Pixels(screen.width / tx), Pixels(window.height / ty + Pixels(window.top / ty))};
    case RecordingAreaOption::FullScreen:
      return {0, 0, Pixels(screen.width / tx), Pixels(screen.height / ty)};
    case RecordingAreaOption::Column:
      return {Pixels(window.left / tx), 0, Pixels(window.width / tx), Pixels(screen.height / ty)};
    // Edges at 10.4 and 20.6 pixels give width 10; rounding each edge first would give 11.
    case RecordingAreaOption::AllWindows: {
      const double right = bounds.left + bounds.width, bottom = bounds.top + bounds.height;
      // Differences of the unrounded quotients, rounded once.
      return {Pixels(bounds.left / tx), Pixels(bounds.top / ty), Pixels(right / tx - bounds.left / tx),
              Pixels(bottom / ty - bounds.top / ty)};
    }
  }
  // Reached only by a value outside the enum.
  return {};
}

}  // namespace vesk::dialogs
