/*
 * Derives the plot windows' types from the shared portfolio's items, counts a window's items and
 * restores scale defaults.
 */
#include "postprocessor/editor/WindowTypes.h"

#include "postprocessor/state.h"

namespace vesk {

void RebuildWindowTypes(int seedWindow, int16_t seedType) {
  // Clearing first lets a window that lost its last item fall back to 0.
  for (int w = 1; w <= kPlotWindows; ++w) portfolio.window[w].windowType = 0;
  if (seedWindow >= 1 && seedWindow <= kPlotWindows) portfolio.window[seedWindow].windowType = seedType;
  // Items overwrite the seed and earlier items: seed type 3, then items of types 2 and 5 in the
  // same window, give 5.
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    const int w = portfolio.item[i].itemWindow;
    if (w >= 1 && w <= kPlotWindows) portfolio.window[w].windowType = portfolio.item[i].itemPlotType;
  }
}

int ItemsInWindow(int w) {
  int count = 0;
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    if (portfolio.item[i].itemWindow == w) ++count;
  }
  return count;
}

bool IsExclusiveType(int16_t type) { return type == kAnimation || type == kZoneVolume || type == kAvgConst; }

void ResetWindowScaleDefaults(PlotWindowSettings& s) {
  s.xScaleDefault = s.yScaleDefault = s.savedXScaleDefault = s.savedYScaleDefault = 1;
  s.xTitleDefault = s.yTitleDefault = s.plotTitleDefault = s.colorLegendDefault = 1;
  s.useDefaultBands = 1;
  s.vAxisMin = 0;
  s.vAxisMax = 0.1f;
  s.vAxisStep = 0.02f;
}

}  // namespace vesk
