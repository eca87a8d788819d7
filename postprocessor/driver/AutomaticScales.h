#pragma once
// The automatic axis scales of a window: while its default-scale flag is 1, an axis is taken anew
// on every draw from the first item's data ranges or the constituent's default limits, rounded to
// ten steps, and stored in the window's settings.
#include "platform/graphics/Surface.h"

namespace vesk {

// Runs after the data ranges and margins of the window are set. An Animation window's Y axis is
// raised by whole steps until a text line of `window` fits above the top layer; the headroom
// Scale is set on `window`, the plot window, whatever device is drawn.
void SetAutomaticScales(int window, graphics::Surface& plotWindow);

}  // namespace vesk
