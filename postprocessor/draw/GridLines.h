#pragma once
// The optional dotted grid of an Animation or Time-Depth window.
#include "platform/graphics/Surface.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

// Horizontal lines at every Y step from yMin, vertical lines at every X step after xMin, across
// the axes of `window` on `surface` (device 0 the plot window, any other value the printer), which
// is in the window's Scale. Dark grey on the screen, where a multi-plot window shows none; black on
// the printer. Nothing is drawn unless the window's grid is on and its type is Animation or
// Time-Depth, nor for an Animation window that shows its hydrograph panel alone.
void DrawGridLines(const PlotWindowSettings& window, graphics::Surface& surface, int device);

}  // namespace vesk
