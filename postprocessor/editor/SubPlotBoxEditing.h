#pragma once
// Clicks in the sub-plot boxes of a separated profile window: a sub-plot's title, the window's X
// and Y scales, or the window's place.
#include <string>

#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

// The title dialog's result for sub-plot subPlot (1..15), or for all fifteen with changeAll: "Use
// Default" keeps the stored titles and makes them default ones; otherwise the text becomes a
// fixed title.
void StoreSubPlotTitle(PlotWindowSettings& s, int subPlot, bool changeAll, bool useDefault, const std::string& text);

}  // namespace vesk
