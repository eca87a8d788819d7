#pragma once
// The frame a renderer of window w draws from, taken from the program state as it stands: the
// window's settings and items, their run headers and handles, the colour scale, the window's Scale
// rectangles and boxes, the built-in tables and the settings that change how a plot reads.
#include <cstddef>

#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PlotFrame.h"

namespace vesk {

PlotFrame PlotFrameOf(int w);
// The frame of Animation window w for a step or a page of its section: the windows share the one
// colour scale in use, so the window's colour option selects its palette again first.
PlotFrame AnimationFrameOf(int w);
// The program's memory of its draws, which every frame lends.
DrawMemory& ProgramDrawMemory();

// Sets surface to the user scale of window w's last draw, mirrored for orientation 1 when asked.
void SetWindowScale(graphics::Surface& surface, size_t w, bool mirrored);

}  // namespace vesk
