#pragma once
// Curves drawn in dash patterns that run on unbroken across the curve's segments, on the plot
// window or the printer, with steps measured from the width of "_" in the device's font.
#include "platform/base/Array1.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/portfolio/PlotElements.h"

namespace vesk {

// Sets the device's current point and restarts the pattern.
void StyledMoveTo(DashPen& pen, graphics::Surface& device, double x, double y);
// From the current point to (x, y) in the pattern of `style` (0..15) and the fore colour. Style 0
// is a continuous line two pixels wide. For the others the device ends in the user scale of the
// window's windowScale (elements 1..4: left, right, bottom, top).
void StyledLineTo(DashPen& pen, graphics::Surface& device, double x, double y, int style,
                  const base::Array1<double>& windowScale);

}  // namespace vesk
