#pragma once
// The outline of the model's cells over an Animation frame: every wet cell of the window's branch
// becomes a thin black rectangle, so that the grid of segments and layers shows over the coloured
// field. River runs have no grid. A time record that names a segment or layer beyond the run's
// grid stops the animation as its end does (timer off, traces written) and says so.
#include "postprocessor/render/Renderer.h"

namespace vesk {

// On the window only (device 0), in its user scale, mirrored for orientation 1; the cells'
// colours stay as painted.
RenderResult DrawModelGrid(const RenderArea& area);

}  // namespace vesk
