#pragma once
// The Time Series plot: per item of the window, at most ten, a legend row above the plot area, the
// value of the item's constituent at its location and depth over the run (from the curve store
// when the stored curve still matches the item's data, else read from the run file) and the item's
// field observations; every point also goes to the window's side file.
#include <string>

#include "postprocessor/render/Renderer.h"

namespace vesk {

// The renderer of plot type 3. The window is busy while it draws; Esc ends the curve being read
// and leaves later curves that must be read empty. A run file whose header cannot be read is
// reported in the result's messages; its item keeps its legend row and has no curve.
RenderResult DrawTimeSeriesPlot(const RenderArea& area);

// The legend text of item `it` in the frame's window: " run KM: 12.345 Depth: 5" and the like.
std::string TimeSeriesLegendText(const PlotFrame& frame, const PortfolioItem& it);

}  // namespace vesk
