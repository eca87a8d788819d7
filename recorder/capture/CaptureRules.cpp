/*
 * Decides from its arguments alone how an area pans, whether its flash and cursor show, and
 * whether the settings can record. No state is kept between calls; PanArea changes the caller's
 * corner in place, and the settings check answers with a message, empty when they pass.
 */
#include "recorder/capture/CaptureRules.h"

namespace reelsp2 {

bool PanningOn(int32_t panLocked, int32_t panModifiers, const screen::PointerState& pointer) {
  bool panning = panLocked != 0;
  if (panModifiers != 0) {
    // Shift with Ctrl makes 6; adding Alt makes 7, which no longer matches 6, so an extra key
    // leaves the lock as it is.
    const int32_t held = (pointer.shift ? 4 : 0) + (pointer.control ? 2 : 0) + (pointer.alt ? 1 : 0);
    if (held == panModifiers) panning = !panning;
  }
  return panning;
}

namespace {
// On a screen from 0 to 1920, a width of 320 at 1600 reaches 1920 and goes back to 1599.
void Clamp(int32_t& start, int32_t size, int32_t low, int32_t high) {
  if (start < low) start = low;
  else if (start + size >= high) start = high - size - 1;
  // An area as large as the screen would otherwise end one pixel beyond its left edge.
  if (start < low) start = low;
}
}  // namespace

void PanArea(int32_t& startX, int32_t& startY, int32_t width, int32_t height, int32_t dx, int32_t dy,
             const screen::Rect& virtualScreen) {
  startX += dx;
  Clamp(startX, width, virtualScreen.left, virtualScreen.right);
  startY += dy;
  Clamp(startY, height, virtualScreen.top, virtualScreen.bottom);
}

bool FlashShows(const RecorderSettings& s, int32_t startX, int32_t startY, const screen::Rect& v) {
  const bool outsideEverywhere = startX - 2 < v.left && startY - 2 < v.top && startX + s.Width + 2 > v.right &&
                                 startY + s.Height + 2 > v.bottom;
  return s.ShowRect != 0 && s.BlinkRect != 0 && !outsideEverywhere;
}

bool CursorOnArea(int32_t x, int32_t y, int32_t startX, int32_t startY, int32_t width, int32_t height) {
  return startX <= x && x <= startX + width && startY <= y && y <= startY + height;
}

}  // namespace reelsp2

namespace reelsp2 {

std::string CaptureSettingsProblem(const RecorderSettings& s) {
  // Written as !(x > 0) so that NaN is refused too.
  if (!(s.FPS > 0) || !(s.FPSPlay > 0) || s.FPS > 1000 || s.FPSPlay > 1000) {
    return "The frame rates must lie above 0 and at most 1000 frames a second.";
  }
  // Below 1, VideoStreamHeader would truncate its dwScale to 0: 0.5 captured for 600 played gives
  // 0.83.
  if (1000.0 * s.FPS / s.FPSPlay < 1) return "The capture rate must be at least a thousandth of the playback rate.";
  if (s.Width < 1 || s.Height < 1 || s.Width > 32767 || s.Height > 32767) {
    return "The screen area must be 1 to 32767 pixels wide and high.";
  }
  return {};
}

}  // namespace reelsp2
