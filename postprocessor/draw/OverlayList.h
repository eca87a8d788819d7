#pragma once
// The overlay list of a plot window: the axis decorations the plot driver draws on the screen,
// recorded so that they can be drawn again over every animation frame.
#include <string>

#include "platform/graphics/Surface.h"
#include "postprocessor/portfolio/PlotElements.h"

namespace vesk {

// Appenders; an element beyond the list's 1500 is dropped and false returned.
bool AppendOverlayElement(OverlayList& list, const OverlayElement& element);
bool AppendOverlayLine(OverlayList& list, double x1, double y1, double x2, double y2);
bool AppendOverlayText(OverlayList& list, double x, double y, const std::string& text);
bool AppendOverlayPixel(OverlayList& list, double x, double y);
void EmptyOverlayList(OverlayList& list);

// Draws the elements in the order recorded, in the window's stored (unmirrored) scale given in
// windowScale's order: left, right, bottom, top. Lines and pixels are black; text takes the
// window's current font and fore colour. Elements of unknown kind are skipped.
void ReplayOverlayList(const OverlayList& list, graphics::Surface& window, double scaleLeft,
                       double scaleRight, double scaleBottom, double scaleTop);

}  // namespace vesk
