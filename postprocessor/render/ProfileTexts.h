#pragma once
// The texts of the profile plots that name an item: its legend text, its day and the warning for
// a day without output.
#include <string>

#include "postprocessor/portfolio/BuiltInTables.h"
#include "postprocessor/draw/PlotFrame.h"
#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

// " run KM: 12.5" (" MI:" for runs measured in miles, " Mile:" for command-file runs in miles) or
// the item's own location text, then "  Day:" and the day when the item shows its time, then the
// constituent's short name when the frame's window mixes constituents.
std::string ProfileLegendText(const PlotFrame& frame, const PortfolioItem& it);

// The profile day as "DAY:" and legends show it: up to five decimals, a whole day keeps its point.
std::string ProfileDayText(double day);

// The short name of the item's constituent in the table of its kind of run.
std::string ItemConstituentName(const PortfolioItem& it, const ConstituentTable& table);

// "irec1 error, iday, i,ii" and the day and the item twice, each as a number text.
std::string MissingOutputWarning(double day, int item);

}  // namespace vesk
