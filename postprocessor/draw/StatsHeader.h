#pragma once
// The column heads of the statistics of an overlaid Profile plot, beyond the right end of its X
// axis.
#include "postprocessor/draw/DevicePen.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

// "ABS" at xMax + 0.05 of the X range and "RMS" at xMax + 0.23 of it, their tops one and a half
// lines above the line a tenth of the Y range and one line below yMax, in the pen's current font.
void DrawStatsHeader(DevicePen& pen, const PlotWindowSettings& s);

}  // namespace vesk
