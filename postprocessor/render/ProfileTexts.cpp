#include "postprocessor/render/ProfileTexts.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

bool MilesRun(const PortfolioItem& it) {
  if (it.itemModelType == kCommandFileRun) return programSettings.kmDistances == 0;
  return it.itemFileVariant == 2 || it.itemFileVariant == 4;
}

}  // namespace

std::string ProfileDayText(double day) { return base::Trim(base::FormatPattern(day, "####0.#####")); }

std::string ItemConstituentName(int item) {
  const PortfolioItem& it = portfolio.item[static_cast<size_t>(item)];
  const ConstituentTable& table = builtInTables.constituents;
  const auto& names = it.itemModelType == kCommandFileRun ? table.cmdRunConstName : table.w2ConstName;
  return names.InRange(it.itemConstituent) ? names[static_cast<size_t>(it.itemConstituent)] : std::string();
}

std::string ProfileLegendText(int item, int w) {
  const PortfolioItem& it = portfolio.item[static_cast<size_t>(item)];
  std::string text;
  if (it.itemUseDefaultLocationText == 0) {
    text = " " + it.itemLocationText;
  } else {
    const char* unit = it.itemModelType == kCommandFileRun ? (MilesRun(it) ? " Mile:" : " KM:")
                                                           : (MilesRun(it) ? " MI:" : " KM:");
    text = " " + it.itemRunName + unit + base::NumberText(it.itemPlotOptions[1].Number());
  }
  if (it.itemShowTimeInLegend == 1) text += "  Day:" + ProfileDayText(it.itemPlotOptions[2].Number());
  if (plotCommand.windowMixedConstituents[static_cast<size_t>(w)] == 1) text += " " + ItemConstituentName(item);
  return text;
}

std::string MissingOutputWarning(double day, int item) {
  return "irec1 error, iday, i,ii" + base::NumberText(day) + " " + base::NumberText(item) + " " +
         base::NumberText(item);
}

}  // namespace vesk
