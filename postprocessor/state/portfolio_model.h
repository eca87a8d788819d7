#pragma once
// The portfolio in memory: the item slots, the six plot windows' settings and the
// portfolio-level values.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/portfolio/NewItemDefaults.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/runfiles/PortfolioItem.h"
#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct PortfolioState {
  // Slots 0..61: 1..itemCount hold the items in list order, 61 the item being edited.
  base::Array1<PortfolioItem> item{kEditSlot};
  base::Array1<PlotWindowSettings> window{kPlotWindows};
  int16_t itemCount = 0;
  std::string portfolioPath;   // empty while never saved, or after a failed load or write
  std::string portfolioUnits;  // "American" or "SI", from the settings file
  int16_t portfolioChanged = 0;

  EditedPortfolio Edited() { return {window, item, itemCount}; }
};

inline PortfolioState portfolio;
inline const StateReset portfolioReset{portfolio};

// The first portfolio item, in list order, placed in window w; 0 when it has none.
inline int FirstItemOfWindow(int w) {
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    if (portfolio.item[static_cast<size_t>(i)].itemWindow == w) return i;
  }
  return 0;
}

}  // namespace vesk
