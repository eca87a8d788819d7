#pragma once
// The marker of one field observation on a curve plot: a circle, a triangle or a square of one
// size along X, so it keeps its shape whatever the two axes' scales.
#include "platform/base/Array1.h"
#include "platform/graphics/Surface.h"

namespace vesk {

inline constexpr int kMarkerCircle = 1, kMarkerTriangle = 2, kMarkerSquare = 3, kMarkerLine = 4;

// The size factor of the item's symbol-size index 0..5 ("0.25" to "2.00"); 0 outside the list.
double MarkerSizeFactor(int sizeIndex);

// Draws the marker of `symbol` (1 circle, 2 triangle, 3 square) centred on (x, y), of radius
// `size` in the device's horizontal user units, in palette colour colorIndex (0 when outside
// 0..15), on device 0 (the window) or 1 (the printer); any other device or symbol draws nothing.
// The current point ends at the centre. After a triangle or square the device is in the user
// scale windowScale (elements 1..4: left, right, bottom, top).
void DrawMarker(int device, graphics::Surface& surface, double size, double x, double y, int symbol,
                int colorIndex, const base::Array1<double>& windowScale);

}  // namespace vesk
