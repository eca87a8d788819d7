#pragma once
// The overlaid Profile plot: the vertical profiles of up to ten items of a window on its one set
// of axes, each with its legend row above the plot, its field observations and, with statistics
// on, its mean absolute and root-mean-square difference from them beside the plot.
#include "postprocessor/render/Renderer.h"

namespace vesk {

// The renderer of plot type 2 in the overlaid format, on the window or the printer. Every profile
// point and matched observation goes to the window's side file. A day without output shows the
// run's warning and draws no profile; the items past the tenth are left out.
RenderResult DrawProfilesOverlaid(const RenderArea& area);

}  // namespace vesk
