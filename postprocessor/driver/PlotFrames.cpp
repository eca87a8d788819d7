#include "postprocessor/driver/PlotFrames.h"

#include "postprocessor/state.h"

namespace vesk {

PlotFrame PlotFrameOf(int w) {
  const size_t sw = static_cast<size_t>(w >= 1 && w <= kPlotWindows ? w : 0);
  PlotFrame frame{.settings = portfolio.window[sw],
                  .items = {},
                  .colorScale = colorScale,
                  .windowScale = driverState.scales.windowScale[sw],
                  .hitBoxes = driverState.hitBoxes[sw],
                  .tables = builtInTables,
                  .kmDistances = programSettings.kmDistances != 0};
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    const size_t si = static_cast<size_t>(i);
    if (portfolio.item[si].itemWindow == w) frame.items.push_back({i, portfolio.item[si], runs.runHeader[si]});
  }
  return frame;
}

}  // namespace vesk
