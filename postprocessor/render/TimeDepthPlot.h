#pragma once
// The Time-Depth plot: one water column of a run over time, every output time a strip one output
// interval wide in which each wet cell is filled with the colour of its value, read record by
// record from the run file; with the window's zone outline and, for the one redraw the Iso Line
// command orders, the iso line and its workbook.
#include <optional>
#include <string>

#include "postprocessor/render/Renderer.h"

namespace vesk {

// The renderer of plot type 5. The window is busy while it draws; Esc ends the draw before the
// next record. A run file whose header cannot be read gives the reader's message alone; a record cut
// short by the end of the file ends the plot at the last whole strip.
RenderResult DrawTimeDepthPlot(const RenderArea& area);

// The frame's window's level file "windowN.lvl" in the current folder, from its colour legend; the
// window and the clipboard are cleared first. The message of a write that failed.
std::optional<std::string> WriteSurferLevels(graphics::Surface& window, const PlotFrame& frame);

}  // namespace vesk
