#pragma once
// The colour legend of an Animation or Time-Depth window, in the right margin beside the plot
// area: three title lines over a continuous colour bar with ticks and value labels (colour type
// 0) or a column of band boxes with range labels (colour type 1). Drawing it also gives the
// window's legend scale from its defaults for the driver to keep, sets the value range the cell
// painters map onto the colour levels, and gives the legend's clickable box. The legend of a plot-file run
// takes its defaults and titles from that kind of run, gets -10..10 by 2 by default on a
// difference window, and ends higher when the window shows velocity vectors, to leave room for
// the velocity key below it.
#include "postprocessor/draw/DevicePen.h"
#include "postprocessor/render/LegendPicture.h"
#include "postprocessor/render/Renderer.h"

namespace vesk {

// The legends laid out for the area's device and pen, with the colour-scale limits set in the
// frame's section and their default scale and boxes in result, without drawing anything.
LegendPicture LayOutColorLegend(const RenderArea& area, const DevicePen& pen, RenderResult& result);
LegendPicture LayOutColorVectorLegend(const RenderArea& area, const DevicePen& pen, RenderResult& result);

// Command-file runs, constituents up to 17.
RenderResult DrawColorLegend(const RenderArea& area);
// Plot-file runs, with the velocity key when the window shows vectors.
RenderResult DrawColorVectorLegend(const RenderArea& area);

}  // namespace vesk
