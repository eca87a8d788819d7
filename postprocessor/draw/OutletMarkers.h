#pragma once
// The small triangles that mark a run's outlets and tributaries on an Animation section, drawn at
// the device's current point: an outlet points left with its tip on the pen, a tributary points up
// with its base centred on the pen. The size is the width of "X" in the device's current font, so
// the marks grow with the text. Each routine leaves its device in pixels, for the caller to set its
// user scale again.
#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/draw/WindowScale.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/runfiles/PortfolioItem.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

// On the plot window: filled in its back colour, outlined in black.
void DrawOutletMarker(graphics::Surface& window);
void DrawTributaryMarker(graphics::Surface& window);
// On the printer: filled in white, outlined in black, sized by the printed text.
void PrintOutletMarker(const PrinterText& printer);
void PrintTributaryMarker(const PrinterText& printer);

// The markers of the outlets (on branch 1) and tributaries of item's run on a window with
// settings s, as its outlet and tributary options ask, each inside the plot area; the window's
// scale is set again to `scale` after each marker.
void DrawRunMarkers(graphics::Surface& window, const PlotWindowSettings& s, const PortfolioItem& item,
                    const RunHeader& run, const ScaleCorners& scale);
// The same on the printer, in the printer's user scale of the window.
void PrintRunMarkers(const PrinterText& printer, const PlotWindowSettings& s, const PortfolioItem& item,
                     const RunHeader& run, const ScaleCorners& scale);

}  // namespace vesk
