/*
 * Draws straight into the frame's pixels, cutting everything at its edges, so positions may lie
 * partly or wholly outside. The cursor is blended by its alpha; the starburst is four lines, each
 * stepped by Line and thickened by Dot. The fourth byte of a pixel is left as it was.
 */
#include "recorder/capture/CursorDrawing.h"

#include <algorithm>
#include <cstdlib>

namespace reelsp2 {

void DrawCursor(FrameView frame, const screen::CursorImage& cursor, int32_t left, int32_t top) {
  const int32_t x0 = std::max(left, 0), y0 = std::max(top, 0);
  const int32_t x1 = std::min(left + cursor.width, frame.width), y1 = std::min(top + cursor.height, frame.height);
  for (int32_t y = y0; y < y1; ++y) {
    // The first visible pixel: a cursor at left -3 starts at its column 3.
    const uint32_t* src = cursor.pixels.data() + size_t(y - top) * size_t(cursor.width) + size_t(x0 - left);
    uint8_t* d = frame.pixels + (size_t(y) * size_t(frame.width) + size_t(x0)) * 4;
    for (int32_t x = x0; x < x1; ++x, ++src, d += 4) {
      // Premultiplied: the cursor's colour plus what shows through it.
      const uint32_t p = *src, a = p >> 24, keep = 255 - a;
      // 127 rounds the division to the nearest. A premultiplied colour does not exceed its alpha,
      // so the sum stays within 255.
      d[0] = uint8_t((p & 0xFF) + (d[0] * keep + 127) / 255);
      d[1] = uint8_t(((p >> 8) & 0xFF) + (d[1] * keep + 127) / 255);
      d[2] = uint8_t(((p >> 16) & 0xFF) + (d[2] * keep + 127) / 255);
    }
  }
}

namespace {

void Dot(FrameView f, int32_t x, int32_t y, const uint8_t (&bgr)[3]) {
  for (int32_t yy = y - 1; yy <= y + 1; ++yy) {
    if (yy < 0 || yy >= f.height) continue;
    for (int32_t xx = x - 1; xx <= x + 1; ++xx) {
      if (xx < 0 || xx >= f.width) continue;
      uint8_t* d = f.pixels + (size_t(yy) * size_t(f.width) + size_t(xx)) * 4;
      d[0] = bgr[0];
      d[1] = bgr[1];
      d[2] = bgr[2];
    }
  }
}

// Integer error stepping with both ends drawn: (0,0) to (4,2) visits (1,1), (2,1) and (3,2)
// between. Equal ends give one dot.
void Line(FrameView f, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const uint8_t (&bgr)[3]) {
  const int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int32_t error = dx + dy;
  for (;;) {
    Dot(f, x0, y0, bgr);
    if (x0 == x1 && y0 == y1) return;
    const int32_t e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

}  // namespace

void DrawStarburst(FrameView frame, int32_t cx, int32_t cy, int32_t s, uint32_t colorref) {
  // COLORREF 255 is red and becomes {0, 0, 255} in the frame's order.
  const uint8_t bgr[3] = {uint8_t(colorref >> 16), uint8_t(colorref >> 8), uint8_t(colorref)};
  // Beyond the frame's size the lines lie off the frame anyway; a huge size must not loop for long.
  const int32_t limit = frame.width + frame.height;
  s = std::clamp(s, -limit, limit);
  // Whole-number division: a size of 6 gives 4.
  const int32_t d = 3 * s / 4;
  Line(frame, cx - s, cy, cx + s, cy, bgr);
  Line(frame, cx, cy + s, cx, cy - s, bgr);
  Line(frame, cx - d, cy - d, cx + d, cy + d, bgr);
  Line(frame, cx + d, cy - d, cx - d, cy + d, bgr);
}

}  // namespace reelsp2
