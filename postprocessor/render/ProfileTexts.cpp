/*
 * Builds the short strings that the profile plots print in legends, titles and warnings, adding
 * the day and the constituent to a legend only when the item or the frame asks for them.
 */
#include "postprocessor/render/ProfileTexts.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "postprocessor/runfiles/PlotFileHeader.h"

namespace vesk {

namespace {

// A command-file run follows the frame's kilometre switch; a plot-file run follows its own file
// variant, where 2 and 4 mean miles.
bool MilesRun(const PortfolioItem& it, bool kmDistances) {
  if (it.itemModelType == kCommandFileRun) return !kmDistances;
  return it.itemFileVariant == 2 || it.itemFileVariant == 4;
}

}  // namespace

std::string ProfileDayText(double day) { return base::Trim(base::FormatPattern(day, "####0.#####")); }

std::string ItemConstituentName(const PortfolioItem& it, const ConstituentTable& table) {
  const auto& names = it.itemModelType == kCommandFileRun ? table.cmdRunConstName : table.w2ConstName;
  // A constituent number outside the table gives an empty name instead of a read past its end.
  return names.InRange(it.itemConstituent) ? names[static_cast<size_t>(it.itemConstituent)] : std::string();
}

std::string ProfileLegendText(const PlotFrame& frame, const PortfolioItem& it) {
  std::string text;
  if (it.itemUseDefaultLocationText == 0) {
    text = " " + it.itemLocationText;
  } else {
    const bool miles = MilesRun(it, frame.kmDistances);
    const char* unit = it.itemModelType == kCommandFileRun ? (miles ? " Mile:" : " KM:") : (miles ? " MI:" : " KM:");
    // Entry 1 of the plot options holds the location and entry 2 the day.
    text = " " + it.itemRunName + unit + base::NumberText(it.itemPlotOptions[1].Number());
  }
  if (it.itemShowTimeInLegend == 1) text += "  Day:" + ProfileDayText(it.itemPlotOptions[2].Number());
  if (frame.mixedConstituents) text += " " + ItemConstituentName(it, frame.tables.constituents);
  return text;
}

std::string MissingOutputWarning(double day, int item) {
  return "irec1 error, iday, i,ii" + base::NumberText(day) + " " + base::NumberText(item) + " " +
         base::NumberText(item);
}

}  // namespace vesk
