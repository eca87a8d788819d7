#pragma once
// The zone plots of a window's first item over its time axis: Zone Volume (the volume of the
// branch stretch in black, of its cells that meet the window's criteria in light red, double
// width) and Avg. Const. (the volume-weighted average of the item's constituent over those
// cells, with a gap where none does). Every output time is read again on every draw.
#include "postprocessor/render/Renderer.h"

namespace vesk {

enum class ZonePlotMode { ZoneVolume = 0, AverageConstituent = 1 };

// The renderer of plot types 6 and 7. The window is busy while it draws; Esc ends the plot before
// the next output time. A header that cannot be read gives the reader's message in the result.
RenderResult DrawZonePlot(const RenderArea& area, ZonePlotMode mode);
RenderResult DrawZoneVolumePlot(const RenderArea& area);
RenderResult DrawAvgConstPlot(const RenderArea& area);

}  // namespace vesk
