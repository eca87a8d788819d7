#pragma once
// The frame a renderer of window w draws from, taken from the program state as it stands: the
// window's settings and items, their run headers, the colour scale, the window's Scale rectangle
// and boxes, the built-in tables and the distance setting.
#include "postprocessor/render/PlotFrame.h"

namespace vesk {

PlotFrame PlotFrameOf(int w);

}  // namespace vesk
