/*
 * Fills in the axis limits and steps of a plot window whose X or Y scale is set to default. The
 * limits come from the data extents in the driver's values, the constituent table or a branch
 * volume, according to the main item's plot type, and NiceAxisScale then works on them for the
 * wanted number of steps. The driver's main item and data extents must therefore be set
 * beforehand.
 */
#include "postprocessor/driver/AutomaticScales.h"

#include <cmath>

#include "postprocessor/draw/AxisSteps.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/tables.h"

namespace vesk {

namespace {

constexpr int kWantedSteps = 10;
constexpr int16_t kLayerExtentConstituent = 25;

// The constituent's default limits; a code outside the table leaves the stored limits.
void TakeConstituentLimits(int16_t code, float& min, float& max) {
  const ConstituentTable& table = builtInTables.constituents;
  // Callers go on with the limits already in the settings when the code has no entry.
  if (code < 1 || !table.w2ConstAxisMin.InRange(code)) return;
  min = static_cast<float>(table.w2ConstAxisMin[static_cast<size_t>(code)]);
  max = static_cast<float>(table.w2ConstAxisMax[static_cast<size_t>(code)]);
}

// Raises yMax by whole steps until one text line fits between the top layer and it. On a window
// too small for that to help, each step opens no more room than the line grows, so it stops there.
void KeepHeadroom(PlotWindowSettings& s, const DriverValues& v, graphics::Surface& window) {
  // Infinite, so that the first raise is never refused by the comparison with the previous pass.
  double previousShortfall = INFINITY;
  while (true) {
    const double dx = s.xMax - s.xMin, dy = s.yMax - s.yMin;
    // The scale must be set anew on each pass: text height is measured in user units and grows as
    // yMax rises.
    window.SetScale(s.xMin - dx * v.marginLeft, s.yMax + dy * v.marginTop, s.xMax + dx * v.marginRight,
                    s.yMin - dy * v.marginBottom);
    const double h = std::fabs(window.TextHeight("X"));
    const double shortfall = h - (s.yMax - v.dataTop);
    if (!(shortfall > 0) || !(s.yStep > 0) || shortfall >= previousShortfall) return;
    previousShortfall = shortfall;
    s.yMax += s.yStep;
  }
}

}  // namespace

void SetAutomaticScales(int w, graphics::Surface& plotWindow) {
  if (w < 1 || w > kPlotWindows) return;
  PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
  const DriverValues& v = driverState.values;
  if (v.mainItem < 1 || v.mainItem > kMaxItems) return;
  const PortfolioItem& item = portfolio.item[static_cast<size_t>(v.mainItem)];
  const int16_t type = item.itemPlotType;
  const bool plotFile = item.itemModelType == kPlotFileRun;

  if (s.xScaleDefault == 1) {
    if (type == kAnimation) {
      s.xMin = static_cast<float>(v.dataNear);
      s.xMax = static_cast<float>(v.dataFar);
      NiceAxisScale(s.xMin, s.xMax, kWantedSteps, s.xStep);
      // Moves the left limit out by one step, so it has to follow the choice of the step: 0 with a
      // step of 10 becomes -10.
      if (item.itemFileVariant == kVariantRiverine) s.xMin -= s.xStep;
    } else if (type == kProfile) {
      // For other runs the stored limits stay and serve as the input for the step.
      if (plotFile) TakeConstituentLimits(item.itemConstituent, s.xMin, s.xMax);
      NiceAxisScale(s.xMin, s.xMax, kWantedSteps, s.xStep);
    } else if (type >= kTimeSeries && type <= kTraces) {
      s.xMin = static_cast<float>(v.dataFirstDay);
      s.xMax = static_cast<float>(v.dataLastDay);
      NiceAxisScale(s.xMin, s.xMax, kWantedSteps, s.xStep);
    }
  }

  if (s.yScaleDefault == 1) {
    if (type == kProfile || type == kAnimation || type == kTimeDepth) {
      s.yMin = static_cast<float>(v.dataBottom);
      s.yMax = static_cast<float>(v.dataTop);
      NiceAxisScale(s.yMin, s.yMax, kWantedSteps, s.yStep);
      // Depends on the window's type, not the item's plot type, and comes last because it raises
      // yMax by the step just chosen.
      if (s.windowType == kAnimation) KeepHeadroom(s, v, plotWindow);
    } else if (type == kZoneVolume) {
      const long branch = std::lround(item.itemBranch);
      s.yMin = 0;
      // The branch is stored as a floating-point number and rounded to an index; one outside the
      // volume table gives a top of 0.
      s.yMax = branch >= 1 && item.itemBranchVolume.InRange(branch) ? item.itemBranchVolume[static_cast<size_t>(branch)] : 0;
      NiceAxisScale(s.yMin, s.yMax, kWantedSteps, s.yStep);
    } else if (type == kAvgConst || type == kTimeSeries || type == kTraces) {
      if (plotFile) {
        // This constituent takes its range from the bottom and top of the data, not from the
        // constituent table.
        if (item.itemConstituent == kLayerExtentConstituent) {
          s.yMin = static_cast<float>(v.dataBottom);
          s.yMax = static_cast<float>(v.dataTop);
        } else {
          TakeConstituentLimits(item.itemConstituent, s.yMin, s.yMax);
        }
      }
      NiceAxisScale(s.yMin, s.yMax, kWantedSteps, s.yStep);
    } else if (type == kDamReleases) {
      if (plotFile) TakeConstituentLimits(item.itemConstituent, s.yMin, s.yMax);
      NiceAxisScale(s.yMin, s.yMax, kWantedSteps, s.yStep);
    }
  }
}

}  // namespace vesk
