#pragma once
// The decisions a grab makes from the pointer and the area: panning, the flash, the cursor.
#include <cstdint>
#include <string>

#include "platform/screen/Display.h"
#include "recorder/capture/RecorderSettings.h"

namespace reelsp2 {

// Panning is on with Pan Locked, inverted while exactly the modifier keys of Pan Modifiers are
// held (Shift 4, Ctrl 2, Alt 1).
bool PanningOn(int32_t panLocked, int32_t panModifiers, const screen::PointerState& pointer);

// The area's corner moved by (dx, dy) and kept on the virtual screen: never left of its left edge,
// and right − size − 1 at most once it would reach the right edge; likewise vertically.
void PanArea(int32_t& startX, int32_t& startY, int32_t width, int32_t height, int32_t dx, int32_t dy,
             const screen::Rect& virtualScreen);

// The rectangle flashes with ShowRect and BlinkRect unless the frame around the area would lie
// beyond the virtual screen on all four sides.
bool FlashShows(const RecorderSettings& s, int32_t startX, int32_t startY, const screen::Rect& virtualScreen);

// The cursor is drawn when it lies on the area, its right and bottom edges included.
bool CursorOnArea(int32_t x, int32_t y, int32_t startX, int32_t startY, int32_t width, int32_t height);

}  // namespace reelsp2

namespace reelsp2 {

// Why a recording with these rates and this area cannot run, or empty when it can: rates above 0
// and at most 1000 a second, the capture rate at least a thousandth of the playback rate (the
// file's time scale), an area 1 to 32767 pixels each way.
std::string CaptureSettingsProblem(const RecorderSettings& s);

}  // namespace reelsp2
