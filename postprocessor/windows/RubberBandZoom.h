#pragma once
// The zoom of a plot window to a dragged rubber band.
#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

// The band's corners (x1, y1)-(x2, y2), in the window's units, taken into its axis ranges; a band
// narrower than 5 % of either range is refused (false, nothing changes). Otherwise both axes are
// fixed at the band, snapped outwards to a tidy step for at most 10 steps.
bool ZoomWindowToBand(PlotWindowSettings& s, double x1, double y1, double x2, double y2);

}  // namespace vesk
