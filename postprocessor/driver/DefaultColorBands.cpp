/*
 * Turns a constituent's legend limits into the band table of a window. SetDefaultBands picks the
 * limits by the item's kind of run and passes them to ApplyDefaultBands, which writes the breaks,
 * their on/off flags and the band colours into the window's settings. Indexes are checked before
 * any table is read.
 */
#include "postprocessor/driver/DefaultColorBands.h"

#include "postprocessor/state.h"

namespace vesk {

namespace {

constexpr int kDefaultBands = 5;
// The breaks in use, and the colours of the bands below them and above the last.
constexpr int kBandBelow1 = 9, kBandBelow2 = 11, kBandBelow3 = 10, kBandBelow8 = 14, kBandAbove8 = 12;

}  // namespace

void ApplyDefaultBands(PlotWindowSettings& window, double lo, double hi) {
  const double step = (hi - lo) / kDefaultBands;
  double running = lo;
  for (int k = 1; k <= kDefaultBands; ++k) {
    // With limits 0 and 10 the step is 2, so breaks 1 to 5 get 2, 4, 6, 8 and 10.
    running += step;
    window.bandActive[k] = 1;
    window.bandValue[k] = static_cast<float>(running);
  }
  // Break 8 takes over the value of break 4, 8 in that example. This and the switching off below
  // must follow the loop, which has just set breaks 4 and 5 active.
  window.bandValue[8] = window.bandValue[4];
  for (int k = 4; k <= 7; ++k) window.bandActive[k] = 0;
  window.bandActive[8] = 1;
  window.bandColor[1] = kBandBelow1;
  window.bandColor[2] = kBandBelow2;
  window.bandColor[3] = kBandBelow3;
  window.bandColor[8] = kBandBelow8;
  window.bandColor[9] = kBandAbove8;
}

void SetDefaultBands(int item) {
  const int w = programFlags.currentWindow;
  if (w < 1 || w > kPlotWindows || item < 1 || item > kEditSlot) return;
  PlotWindowSettings& window = portfolio.window[static_cast<size_t>(w)];
  if (window.colorType != 1 || window.useDefaultBands != 1) return;
  const PortfolioItem& it = portfolio.item[static_cast<size_t>(item)];
  const ConstituentTable& table = builtInTables.constituents;
  const int q = it.itemConstituent;
  if (it.itemModelType == kPlotFileRun) {
    if (q < 1 || q > kW2ConstCodes) return;
    ApplyDefaultBands(window, table.w2ConstLegendMin[static_cast<size_t>(q)], table.w2ConstLegendMax[static_cast<size_t>(q)]);
  } else if (it.itemModelType == kCommandFileRun) {
    if (q < 1 || q > kCmdRunConstRows) return;
    ApplyDefaultBands(window, table.cmdRunConstLegendMin[static_cast<size_t>(q)],
                      table.cmdRunConstLegendMax[static_cast<size_t>(q)]);
  }
}

}  // namespace vesk
