/*
 * Fills in the settings of a portfolio item and of its plot window once the item is in the list.
 * SetNewItemDefaults sets the item's display and a few window options, then runs
 * SetStoredItemWindowDefaults, which refreshes the shared flags and resets a window holding a
 * single item.
 */
#include "postprocessor/portfolio/NewItemDefaults.h"

namespace vesk {

namespace {

bool IsWindow(int w) { return w >= 1 && w <= kPlotWindows; }

int ItemsInWindow(const EditedPortfolio& portfolio, int w) {
  int count = 0;
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) count += portfolio.item[i].itemWindow == w ? 1 : 0;
  return count;
}

void SetOnlyItemWindowDefaults(PlotWindowSettings& s) {
  s.xScaleDefault = s.yScaleDefault = s.savedXScaleDefault = s.savedYScaleDefault = 1;
  s.xTitleDefault = s.yTitleDefault = s.plotTitleDefault = s.colorLegendDefault = 1;
  s.hgXScaleDefault = s.hgYScaleDefault = 1;
  s.showLegend = 1;
  s.horizontalSmoothing = s.verticalSmoothing = 1;
  s.useDefaultBands = 1;
  s.dateOption = 1;
  s.hydrographFlag = s.outletOption = s.tribOption = s.colorType = s.colorOption = 0;
}

}  // namespace

void SetItemDisplayDefaults(PortfolioItem& item) {
  item.itemUseDefaultColor = 1;
  item.itemUseDefaultLocationText = 1;
  item.itemUseDefaultDepthText = 1;
  item.itemShowTimeInLegend = 1;
  item.itemPlotFieldData = 0;
  item.itemFieldSymbolSize = 3;
}

// The portfolio is const but holds references, so the writes reach the caller's arrays. Shared
// flags are renewed for all windows before n is checked, because replacing an item can also change
// the count of the window it left.
void SetStoredItemWindowDefaults(const EditedPortfolio& portfolio, int n) {
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = portfolio.window[w];
    s.windowShared = s.windowType >= kProfile && ItemsInWindow(portfolio, w) > 1 ? int16_t{-1} : int16_t{0};
  }
  if (n < 1 || n > kMaxItems) return;
  const int w = portfolio.item[n].itemWindow;
  // The count includes item n itself, so 1 means that no other item uses the window.
  if (IsWindow(w) && ItemsInWindow(portfolio, w) == 1) SetOnlyItemWindowDefaults(portfolio.window[w]);
}

void SetNewItemDefaults(const EditedPortfolio& portfolio, int n) {
  if (n < 1 || n > kMaxItems) return;
  PortfolioItem& item = portfolio.item[n];
  SetItemDisplayDefaults(item);
  if (IsWindow(item.itemWindow)) {
    PlotWindowSettings& s = portfolio.window[item.itemWindow];
    // These are reset even when the window already holds other items; orientation is reset only
    // here.
    s.dateOption = 1;
    s.outletOption = s.tribOption = s.hydrographFlag = s.colorType = s.orientation = 0;
  }
  SetStoredItemWindowDefaults(portfolio, n);
}

}  // namespace vesk
