#pragma once
// The portfolio as its file holds it, apart from the plot-window forms: the unit system, the six
// windows' settings and the items.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/runfiles/PortfolioItem.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

struct Portfolio {
  std::string units = "American";  // "American" or "SI"
  base::Array1<PlotWindowSettings> window{kPlotWindows};
  // Slots 0..61 as the program keeps them; the file holds 1..itemCount.
  base::Array1<PortfolioItem> item{kEditSlot};
  int16_t itemCount = 0;
};

}  // namespace vesk
