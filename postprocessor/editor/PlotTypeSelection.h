#pragma once
// The plot-type options and the window options of the item editor.
#include <cstdint>
#include <string>

#include "postprocessor/driver/ColorDepthWarning.h"

namespace vesk {

class PortfolioWindow;

// Click of the plot-type option of `type` (1..7).
void PlotTypeClick(PortfolioWindow& f, int16_t type);

// Click of the window option of window n (1..6).
void WindowOptionClick(PortfolioWindow& f, int n);

}  // namespace vesk
