#include "postprocessor/driver/PlotFrames.h"

#include "platform/forms/Screen.h"
#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/state.h"

namespace vesk {

DrawMemory& ProgramDrawMemory() {
  static DrawMemory memory{.itemSlots = ProgramSlots(),
                           .sections = sections,
                           .recordBits = runs.recordBits,
                           .currentRecord = runs.currentRecord,
                           .differenceRecordBits = runs.differenceRecordBits,
                           .differenceRecord = runs.differenceRecord,
                           .curves = curveStore,
                           .dashPen = drawState.dashPen,
                           .fieldObservations = fieldObservations,
                           .profilePoints = profilePoints,
                           .profileStatistics = profileStatistics,
                           .profileStatSums = plotCommand.profileStatSums,
                           .profileStatCount = plotCommand.profileStatCount,
                           .scales = driverState.scales,
                           .hitBoxes = driverState.hitBoxes,
                           .windowOverlays = drawState.windowOverlays,
                           .windowMainItem = driverState.windowMainItem,
                           .hgTimeMarkerX = driverState.hgTimeMarkerX,
                           // The windows' settings a draw writes back.
                           .windowSettings = portfolio.window};
  return memory;
}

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
                  .autoConvert = programFlags.autoConvert == 1,
                  .siUnits = programSettings.siUnits != 0,
                  .surferEnabled = programSettings.surferEnabled != 0,
                  .categoryColors = programSettings.categoryColors,
                  .animationRunning = startup.animationRunning != 0,
                  .frameSkip = startup.frameSkip,
                  .animationDirection = animation.animationDirection,
                  .redrawSameFrame = plotCommand.redrawSameFrame == 1,
                  .reloadData = programFlags.reloadData == 1,
                  .runName = runList.currentRunName,
                  .runDirectory = runList.currentRunDirectory,
                  .plotFormFont = windowForms.plotFormFont,
                  .mainFormFont = windowForms.mainFormFont,
                  .screenWidthTwips = forms::Screen::Width(),
                  .screenHeightTwips = windowForms.screenHeightTwips,
                  .screenDepth = forms::Screen::Depth(),
                  .form = plotDevices.currentPlotForm,
                  .memory = ProgramDrawMemory()};
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    const size_t si = static_cast<size_t>(i);
    if (portfolio.item[si].itemWindow == w) frame.items.push_back({i, portfolio.item[si], runs.runHeader[si], runs.runHandle[si]});
  }
  return frame;
}

PlotFrame AnimationFrameOf(int w) {
  if (w >= 1 && w <= kPlotWindows) SelectColorPalette(portfolio.window[static_cast<size_t>(w)].colorOption, colorScale);
  return PlotFrameOf(w);
}

void SetWindowScale(graphics::Surface& surface, size_t w, bool mirrored) {
  SetWindowScale(surface, WindowScaleCorners(driverState.scales.windowScale[w], driverState.scales.windowAltScale[w], mirrored));
}

}  // namespace vesk
