#pragma once
// The frame a renderer of window w draws from, taken from the program state as it stands: the
// window's settings and items, their run headers and handles, the colour scale, the built-in tables
// and the settings that change how a plot reads; the draw cache of the current plot form, which is
// window w's, and the draw data all windows share.
#include <cstddef>

#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PlotFrame.h"

namespace vesk {

PlotFrame PlotFrameOf(int w);  // the current plot form must be set
// The frame of Animation window w for a step or a page of its section: the windows share the one
// colour scale in use, so the window's colour option selects its palette again first.
PlotFrame AnimationFrameOf(int w);
// Sets surface to the user scale of the last draw of the window whose cache is given, mirrored for
// orientation 1 when asked.
void SetWindowScale(graphics::Surface& surface, const WindowDrawCache& cache, bool mirrored);

}  // namespace vesk
