#pragma once
// The blended colour legend as a member of the "Modify Scale" dialog: its top, bottom and label
// step, which may run downwards, checked in the legend's own order.
#include <string>

#include "postprocessor/dialogs/ScaleDialog.h"

namespace vesk::dialogs {

// The checks after the number test, with min the top and max the bottom: the step's sign follows
// the legend's direction and at most 50 steps span it; "" when they pass.
std::string CheckColorLegendSteps(const ScaleValues& v);

// "Color Legend" with "Top" and "Bottom": the window's legend limits and step (4-byte floats), its
// default flag, and Change all windows to the blended windows of the plot type alone. A refused
// entry returns the window to its default legend without reading its data again.
ScaleMember ColorLegendScale();

}  // namespace vesk::dialogs
