/*
 * Picks and draws what stands around a plot area: the title above it, the colour legend's renderer
 * and the statistics heads. The functions work from the window's settings and from the item that
 * MainItem returns, so mainItem has to be set for the window first. DrawPlotTitle also writes
 * state that outlives the call: the rebuilt title in the window's settings, the title's hit box on
 * the screen, and the colour scale of colour plots. ChooseColorLegend draws nothing and leaves the
 * call of the chosen renderer to its caller.
 */
#include "postprocessor/driver/PlotTitle.h"

#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/draw/StatsHeader.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/WindowItems.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/run_header.h"
#include "postprocessor/state/settings.h"

namespace vesk {

namespace {

constexpr int kCommandFileColorCodes = 17;   // codes of command-file runs with a colour legend
constexpr int kLimitingFactorCode = 18;      // algae limiting factor

bool HasLegendRows(int16_t type) {
  return type == kProfile || type == kTimeSeries || type == kDamReleases || type == kTraces;
}

// Needs mainItem within 1 to kMaxItems, because runHeader is indexed with it unchecked while
// MainItem falls back to a blank item; DrawPlotTitle tests the range first.
std::string AutomaticTitle(int window) {
  const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(window)];
  const int32_t i = driverState.values.mainItem;
  const PortfolioItem& item = MainItem();
  const RunHeader& run = runs.runHeader[static_cast<size_t>(i)];
  const std::string runName = base::Trim(run.runDisplayName);
  // Slot 61 holds the difference run after its compatibility check.
  if (item.itemPlotType == kAnimation && s.differenceFlag == 1) {
    return runName + "-" + base::Trim(runs.runHeader[kEditSlot].runDisplayName);
  }
  std::string title = item.itemPlotType == kTraces ? item.itemTraceName : runName;
  // A run named Lake with three branches, shown for branch 2, is titled Lake-2; a run with a
  // single branch keeps the bare name.
  if (run.branchCount != 1) title += "-" + base::NumberTextTrimmed(item.itemBranch);
  return title;
}

}  // namespace

void DrawPlotTitle(int window, int device) {
  const size_t w = static_cast<size_t>(window);
  PlotWindowSettings& s = portfolio.window[w];
  const int32_t i = driverState.values.mainItem;
  // With plotTitleDefault at another value the stored title is drawn unchanged.
  if (s.plotTitleDefault == 1 && i >= 1 && i <= kMaxItems) s.plotTitle = AutomaticTitle(window);
  const int16_t type = MainItem().itemPlotType;
  const bool screen = device == 0;

  if (s.hydrographFlag != 2 && (!screen || s.multiplotFlag == 0)) {
    DevicePen pen = DriverPen(device);
    const double h = pen.Height("X");
    const bool aboveLegend = HasLegendRows(type) && s.showLegend == 1;
    // Two legend rows put the title 4.5 text heights above yMax instead of 1.25, so it clears the
    // legend.
    const double y = aboveLegend ? s.yMax + h * (driverState.values.legendRows + 2.5) : s.yMax + 1.25 * h;
    pen.MoveTo((static_cast<double>(s.xMin) + s.xMax) / 2 - pen.Width(s.plotTitle) / 2, y);
    if (screen) {
      HitBox& box = CurrentDrawCache().hitBoxes.plotTitleBox;
      // Left and top edges are read before printing, since Print moves the pen to the end of the
      // text, where MaxX is then taken.
      box.MinX = pen.X();
      box.MaxY = pen.Y();
      box.MinY = pen.Y() - h;
      pen.Print(s.plotTitle);
      box.MaxX = pen.X();
    } else {
      pen.Print(s.plotTitle);
    }
  }
  // Stands outside the title's condition, so the palette is selected even when no title is drawn.
  if (type == kTimeDepth || type == kAnimation) SelectColorPalette(s.colorOption, colorScale);
}

const Renderer* ChooseColorLegend(int window, const Renderers& renderers) {
  const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(window)];
  const PortfolioItem& item = MainItem();
  if (s.hydrographFlag == 2 || s.showLegend != 1) return nullptr;
  if (item.itemPlotType != kTimeDepth && item.itemPlotType != kAnimation) return nullptr;
  if (item.itemModelType == kPlotFileRun) return &renderers.colorVectorLegend;
  if (item.itemModelType != kCommandFileRun) return nullptr;
  if (item.itemConstituent <= kCommandFileColorCodes) return &renderers.colorLegend;
  // Codes up to 17 were handled above and 18 has a legend of its own; higher codes get none.
  if (item.itemConstituent == kLimitingFactorCode) return &renderers.limitingFactorLegend;
  return nullptr;
}

void DrawStatisticsHeads(int window, int device) {
  const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(window)];
  if (MainItem().itemPlotType != kProfile || s.statisticsFlag != 1 || s.multiplotFlag != 0) return;
  DevicePen pen = DriverPen(device);
  DrawStatsHeader(pen, s);
}

}  // namespace vesk
