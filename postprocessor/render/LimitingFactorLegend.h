#pragma once
// The legend of a window that shows the algae limiting factor of a command-file run: the
// constituent's three title lines and the four factors, each beside a box in its colour.
#include "postprocessor/draw/DevicePen.h"
#include "postprocessor/render/LegendPicture.h"
#include "postprocessor/render/Renderer.h"

namespace vesk {

// The legend laid out for the area's device and pen, its box in result, without drawing.
LegendPicture LayOutLimitingFactorLegend(const RenderArea& area, const DevicePen& pen, RenderResult& result);
RenderResult DrawLimitingFactorLegend(const RenderArea& area);

}  // namespace vesk
