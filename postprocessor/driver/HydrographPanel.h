#pragma once
// The hydrograph panel of an Animation window, below its section or alone in the window: its own
// scale under the main plot area's X range, frame, time axis and Y axis; the curve of its file or
// trace hydrograph; its titles, the Y title turned; and its clickable boxes in window units.
#include <optional>
#include <vector>

#include "platform/base/Message.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/portfolio/HydrographFile.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/state/driver.h"

namespace vesk {

// The panel's scale rectangle: hgXMin..hgXMax under the main plot area's xMin..xMax, and
// hgYMin..hgYMax from 15 % to 33 % of the window's height from the bottom (25 % to 75 % when the
// panel stands alone), with the margins of whitespace.dat. nullopt for a range of no width, which
// no scale can show.
struct PanelScale {
  double left = 0, right = 0, bottom = 0, top = 0;
};
std::optional<PanelScale> HydrographPanelScale(const PlotWindowSettings& s, const DriverValues& v);

// The curve as a black polyline in the panel's scale: a segment is drawn only from a point at or
// after hgXMin with both ends inside hgYMin..hgYMax (never clipped), the first point is a dot, and
// the drawing stops at the first segment that would end past hgXMax.
void DrawHydrographCurve(graphics::Surface& surface, const PlotWindowSettings& s,
                         const std::vector<HydrographPoint>& points);

// The default X title: "Day", or with dates "Date", and "Year" from 2000 days on.
std::string DefaultHydrographXTitle(const PlotWindowSettings& s);

// Step 21 of the plot driver for window `window` on the device (0 the window, any other value the
// printer); nothing for other windows. Ends in the window's own scale. Returns the message of a
// hydrograph file it cannot read.
[[nodiscard]] base::Messages DrawHydrographPanel(int window, int device);

}  // namespace vesk
