#pragma once
// What is drawn into a grabbed frame (BGRA, top row first): the cursor and the click starburst.
#include <cstdint>

#include "platform/screen/Display.h"

namespace reelsp2 {

struct FrameView {
  uint8_t* pixels;
  int32_t width;
  int32_t height;
};

// The cursor image over the frame with its top left corner at (left, top), blended by its alpha.
void DrawCursor(FrameView frame, const screen::CursorImage& cursor, int32_t left, int32_t top);

// Four lines 3 pixels wide through (cx, cy) in the COLORREF colour: across and down by s, and the
// two diagonals by 3s/4.
void DrawStarburst(FrameView frame, int32_t cx, int32_t cy, int32_t s, uint32_t colorref);

}  // namespace reelsp2
