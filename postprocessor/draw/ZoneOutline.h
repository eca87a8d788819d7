#pragma once
// The zone outline of an Animation window: the cells of the window's frame whose values meet its
// zone criteria, outlined as one region with a black border and a white core; then the plot frame
// repaired, the overlay list replayed and the outlet and tributary markers drawn again.
#include <optional>
#include <string>

#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PlotFrame.h"

namespace vesk {

// Works on the frame's window and its first item at the output time the window shows; device 0
// draws on window, 1 on printer (which must then be given). Reads the frame's time record and one
// cell record per criterion whose constituent the run has. A run file that cannot be opened gives
// the message to show, once for the window and file; a record cut short by the end of the file
// ends the outline silently.
std::optional<std::string> DrawZoneOutline(const PlotFrame& frame, graphics::Surface& window,
                                           graphics::Surface* printer, int device);

}  // namespace vesk
