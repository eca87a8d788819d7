#pragma once
// The plot-type options and the window options of the item editor.
#include <cstdint>
#include <optional>
#include <string>

#include "postprocessor/driver/ColorDepthWarning.h"

namespace vesk {

class PortfolioWindow;

// Click of the plot-type option of `type` (1..7); returns the colour-depth warning when it is due.
[[nodiscard]] std::optional<base::MessageRequest> PlotTypeClick(PortfolioWindow& f, int16_t type);

// Click of the window option of window n (1..6).
void WindowOptionClick(PortfolioWindow& f, int n);

}  // namespace vesk
