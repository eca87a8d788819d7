/*
 * Gathers the program state a renderer needs into one PlotFrame, and puts a surface back into a
 * window's stored scale. The driver builds a new frame for each renderer it runs, so settings that
 * an earlier renderer changed, once kept in the program state, reach the next one. The scales in
 * the frame come from the current form's draw cache, so SetPlotArea must have filled it for this
 * draw.
 */
#include "postprocessor/driver/PlotFrames.h"

#include "platform/forms/Screen.h"
#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/state.h"

namespace vesk {

PlotFrame PlotFrameOf(int w) {
  // A number outside 1 to kPlotWindows takes the settings of slot 0, while the item search below
  // still compares with w itself.
  const size_t sw = static_cast<size_t>(w >= 1 && w <= kPlotWindows ? w : 0);
  WindowDrawCache& cache = plotDevices.currentPlotForm->DrawCache();
  PlotFrame frame{.window = static_cast<int32_t>(sw),
                  .settings = portfolio.window[sw],
                  .items = {},
                  .colorScale = colorScale,
                  .windowScale = cache.windowScale,
                  .windowAltScale = cache.windowAltScale,
                  .hydrographScale = cache.hydrographScale,
                  .hitBoxes = cache.hitBoxes,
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
                  .cache = cache,
                  .shared = sharedDrawData,
                  .itemSlots = ProgramSlots()};
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    const size_t si = static_cast<size_t>(i);
    // The portfolio index i goes along because the position in the list differs from it: if items
    // 2 and 5 belong to the window, they land at positions 0 and 1.
    if (portfolio.item[si].itemWindow == w) frame.items.push_back({i, portfolio.item[si], runs.runHeader[si], runs.runHandle[si]});
  }
  return frame;
}

PlotFrame AnimationFrameOf(int w) {
  // The palette must be selected before PlotFrameOf runs, since the frame is built from
  // colorScale.
  if (w >= 1 && w <= kPlotWindows) SelectColorPalette(portfolio.window[static_cast<size_t>(w)].colorOption, colorScale);
  return PlotFrameOf(w);
}

void SetWindowScale(graphics::Surface& surface, const WindowDrawCache& cache, bool mirrored) {
  // This calls the overload that takes corners, not itself; WindowScaleCorners gets both stored
  // scales and the mirrored flag.
  SetWindowScale(surface, WindowScaleCorners(cache.windowScale, cache.windowAltScale, mirrored));
}

}  // namespace vesk
