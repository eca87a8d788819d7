#include "postprocessor/driver/PlotFrames.h"

#include "postprocessor/state.h"

namespace vesk {

PlotFrame PlotFrameOf(int w) {
  const size_t sw = static_cast<size_t>(w >= 1 && w <= kPlotWindows ? w : 0);
  PlotFrame frame{.window = static_cast<int32_t>(sw),
                  .settings = portfolio.window[sw],
                  .items = {},
                  .colorScale = colorScale,
                  .windowScale = driverState.scales.windowScale[sw],
                  .windowAltScale = driverState.scales.windowAltScale[sw],
                  .hydrographScale = driverState.scales.hydrographScale[sw],
                  .hitBoxes = driverState.hitBoxes[sw],
                  .tables = builtInTables,
                  .kmDistances = programSettings.kmDistances != 0,
                  .mixedConstituents = plotCommand.windowMixedConstituents[sw] == 1,
                  .dataFolder = programSettings.dataFolder,
                  .cancelDrawing = driverState.cancelDrawing};
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    const size_t si = static_cast<size_t>(i);
    if (portfolio.item[si].itemWindow == w) frame.items.push_back({i, portfolio.item[si], runs.runHeader[si], runs.runHandle[si]});
  }
  return frame;
}

void SetWindowScale(graphics::Surface& surface, size_t w, bool mirrored) {
  SetWindowScale(surface, WindowScaleCorners(driverState.scales.windowScale[w], driverState.scales.windowAltScale[w], mirrored));
}

}  // namespace vesk
