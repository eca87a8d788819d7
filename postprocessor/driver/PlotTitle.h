#pragma once
// The plot title above a window's plot area, the colour palette and colour legend of colour plots,
// and the statistics heads of an overlaid Profile plot.
#include "postprocessor/render/Renderer.h"

namespace vesk {

// Rebuilds the automatic title from the first item's run, draws the title centred above the plot
// (above the legend rows of curve plots with a legend) and selects the palette of Animation and
// Time-Depth windows.
void DrawPlotTitle(int window, int device);
// The colour legend that the window's first item calls for, or null when it has none.
const Renderer* ChooseColorLegend(int window, const Renderers& renderers);
// "ABS" and "RMS" over the statistics columns of an overlaid Profile plot whose statistics are on.
void DrawStatisticsHeads(int window, int device);

}  // namespace vesk
