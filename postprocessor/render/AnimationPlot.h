#pragma once
// The full draw of an Animation window: the section of one branch of its run at the animation's
// start day, with its day label, cells (or the polygons of a riverine run), smoothing, barrier
// walls, zone outline, frame and outlet and tributary markers.
#include "postprocessor/render/Renderer.h"

namespace vesk {

// The renderer of plot type 1 drawn anew. On the printer it paints nothing. A start day that is no
// output time of the run becomes the run's first output day.
RenderResult DrawAnimationPlot(const RenderArea& area);

}  // namespace vesk
