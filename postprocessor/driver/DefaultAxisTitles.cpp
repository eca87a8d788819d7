/*
 * Chooses the automatic X title, Y title and criteria legend of a window from the first item's
 * plot type, run kind and constituent, together with the unit settings. Each function first checks
 * the window's default flag for its own text and returns without a change unless it is 1. The
 * results go straight into the window's settings, where the drawing functions read them, so these
 * functions have to run before the titles are drawn.
 */
#include "postprocessor/driver/AxisTitles.h"

#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/dialogs/CriteriaDialog.h"
#include "postprocessor/driver/WindowItems.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/plot_command.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/settings.h"
#include "postprocessor/state/tables.h"

namespace vesk {

namespace {

// A constituent title of the first item's code; a code beyond the table writes nothing.
void FromTable(std::string& title, const base::Array1<std::string>& table, int16_t code) {
  if (table.InRange(code)) title = table[static_cast<size_t>(code)];
}

}  // namespace

void SetDefaultXTitle(int window) {
  const size_t w = static_cast<size_t>(window);
  PlotWindowSettings& s = portfolio.window[w];
  if (s.xTitleDefault != 1) return;
  const PortfolioItem& item = MainItem();
  const ConstituentTable& tables = builtInTables.constituents;
  const int16_t type = item.itemPlotType, model = item.itemModelType;
  const int16_t km = programSettings.kmDistances;
  std::string& title = s.xTitle;
  // The order matters here: with kmDistances 0, an Animation of a plot-file run in American units
  // passes through "River Mile" and "Kilometers" and ends as "Miles". A plot-file run thus follows
  // its own units, not the program setting.
  if (type == kAnimation && km == 0) title = "River Mile";
  if (type == kAnimation && km == 1) title = "Kilometers";
  if (type == kAnimation && model == kPlotFileRun) {
    title = "Kilometers";
    if (driverState.values.americanUnitsRun == 1) title = "Miles";
  }
  if (type == kProfile && model == kCommandFileRun) FromTable(title, tables.cmdRunConstAxisTitle, item.itemConstituent);
  if (type == kProfile && model == kPlotFileRun) FromTable(title, tables.w2ConstAxisTitle, item.itemConstituent);
  // This has to follow the table lookups, or the first item's constituent would name an axis
  // shared by several.
  if (type == kProfile && plotCommand.windowMixedConstituents[w] == 1) title = "Constituent";
  // The test is a numeric range, so it depends on the order of the plot type values; a new type
  // numbered between these two would get a time title as well.
  if (type >= kTimeSeries && type <= kTraces) {
    title = s.timeSeriesXDates == 1 ? driverState.values.dateAxisTitle : std::string("Day");
  }
}

void SetDefaultYTitle(int window) {
  const size_t w = static_cast<size_t>(window);
  PlotWindowSettings& s = portfolio.window[w];
  if (s.yTitleDefault != 1) return;
  const PortfolioItem& item = MainItem();
  const ConstituentTable& tables = builtInTables.constituents;
  const int16_t type = item.itemPlotType, model = item.itemModelType;
  const int16_t si = programSettings.siUnits;
  const bool american = driverState.values.americanUnitsRun == 1;
  const bool mixed = plotCommand.windowMixedConstituents[w] == 1;
  std::string& title = s.yTitle;
  // Elevation axes: by the unit setting, and a plot-file run by its own units.
  if (type == kAnimation || type == kProfile || type == kTimeDepth) {
    // A unit setting other than 0 or 1 leaves the old title, unless the item is a plot-file run.
    if (si == 0) title = "Elevation (Feet)";
    if (si == 1) title = "Elevation (Meters)";
    if (model == kPlotFileRun) title = american ? "Elevation (Feet)" : "Elevation (Meters)";
  }
  if (type == kTimeSeries) {
    if (model == kCommandFileRun) FromTable(title, tables.cmdRunConstAxisTitle, item.itemConstituent);
    if (model == kPlotFileRun) FromTable(title, tables.w2ConstAxisTitle, item.itemConstituent);
    if (mixed) title = "Constituent";
    // The variants kept in American units record water surface elevations in feet.
    if ((item.itemFileVariant == 2 || item.itemFileVariant == 4) && item.itemConstituent == 25) {
      // Tested after the mixed rule, so a matching first item gives this title even in a window of
      // mixed constituents.
      title = "Elevation (feet)";
    }
  }
  if (type == kDamReleases) {
    // Command-file runs take release titles from a table of their own, while plot-file runs share
    // one table with the other plot types.
    if (model == kCommandFileRun) FromTable(title, tables.releaseConstAxisTitle, item.itemConstituent);
    if (model == kPlotFileRun) FromTable(title, tables.w2ConstAxisTitle, item.itemConstituent);
    if (mixed) title = "Constituent";
  }
  if ((type == kZoneVolume || type == kAvgConst || type == kTraces) && model == kPlotFileRun) {
    FromTable(title, tables.w2ConstAxisTitle, item.itemConstituent);
  }
}

void SetDefaultCriteriaLegend(int window) {
  PlotWindowSettings& s = portfolio.window[static_cast<size_t>(window)];
  if (s.criteriaDefaultLegend != 1 || MainItem().itemModelType != kPlotFileRun) return;
  s.criteriaLegend = DefaultCriteriaLegend(s);
}

}  // namespace vesk
