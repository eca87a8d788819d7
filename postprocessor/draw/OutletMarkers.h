#pragma once
// The small triangles that mark a run's outlets and tributaries on an Animation section, drawn at
// the device's current point: an outlet points left with its tip on the pen, a tributary points up
// with its base centred on the pen. The size is the width of "X" in the device's current font, so
// the marks grow with the text. Each routine leaves its device in pixels, for the caller to set its
// user scale again.
#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PrintedText.h"

namespace vesk {

// On the plot window: filled in its back colour, outlined in black.
void DrawOutletMarker(graphics::Surface& window);
void DrawTributaryMarker(graphics::Surface& window);
// On the printer: filled in white, outlined in black, sized by the printed text.
void PrintOutletMarker(const PrinterText& printer);
void PrintTributaryMarker(const PrinterText& printer);

// The markers of the outlets (on branch 1) and tributaries of the run in slot item on window w,
// as the window's outlet and tributary options ask, each inside the plot area; the window's scale
// is set again after each marker, mirrored for orientation 1.
void DrawRunMarkers(graphics::Surface& window, int w, int item);
// The same on the printer, in the printer's user scale of the window.
void PrintRunMarkers(const PrinterText& printer, int w, int item);

}  // namespace vesk
