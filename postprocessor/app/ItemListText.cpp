/*
 * Turns portfolio items into the tab-separated lines of the item list and sizes its first column.
 * BuildItemLine reads the item, its run header and its window's settings, looks names up in the
 * built-in tables and recomputes the location from the header. It also writes that location back
 * into the item, so building a line changes the portfolio.
 */
#include "postprocessor/app/ItemListText.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "postprocessor/dialogs/CriteriaDialog.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

constexpr char kTab = '\t';

// A table entry, or "" for a code the table does not hold (a damaged portfolio must not crash
// the list).
const std::string& NameAt(const base::Array1<std::string>& table, long long code) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  return code >= 1 && table.InRange(code) ? table[static_cast<size_t>(code)] : kNone;
}

std::string PlotTypeName(int type) {
  return type >= 0 && type < 11 ? builtInTables.plotTypeName[type] : std::string();
}

// The location of a Profile, Time Series or Time-Depth item, from its run header.
double ItemLocation(const PortfolioItem& item, const RunHeader& header) {
  // The fourth plot option is a position within the branch. A command-file run adds the previous
  // branch's downstream segment from branch 2 on; a plot-file run counts from the branch's own
  // upstream segment, so position 1 with upstream segment 12 is segment 12.
  const long long p = static_cast<long long>(item.itemPlotOptions[3].Number());
  const long long b = static_cast<long long>(item.itemBranch);
  long long s = -1;
  if (item.itemModelType == kCommandFileRun) {
    if (b == 1) s = p;
    else if (b >= 2 && header.branchDownstreamSegment.InRange(b - 1)) s = p + header.branchDownstreamSegment[b - 1];
  } else {
    s = b >= 1 && header.branchUpstreamSegment.InRange(b) ? p + header.branchUpstreamSegment[b] - 1 : -1;
  }
  // An unknown branch or a segment outside the header's table gives location 0 rather than a read
  // out of range.
  if (s < 1 || !header.segmentBoundaryDistance.InRange(s)) return 0;
  double d = header.segmentBoundaryDistance[static_cast<size_t>(s)];
  if (item.itemModelType == kCommandFileRun && programSettings.kmDistances == 1) d = d * 5280 * 0.3048 / 1000;
  return d;
}

}  // namespace

int FirstColumnLetters(double listWidth, double columnScale, const std::function<double(const std::string&)>& textWidth) {
  // Takes the smallest count that leaves less than 388 units for the other columns. For a width of
  // 1200, a scale of 2 and 7 units per letter, 30 letters leave 390 and 31 leave 383, so the
  // result is 31.
  for (int letters = 25; letters <= 500; ++letters)
    if (listWidth / columnScale - textWidth(std::string(static_cast<size_t>(letters), 'x')) < 388) return letters;
  return 500;
}

std::string BuildItemLine(int i) {
  PortfolioItem& item = portfolio.item[i];
  const RunHeader& header = runs.runHeader[i];
  const ConstituentTable& names = builtInTables.constituents;
  const int type = item.itemPlotType;
  const bool commandRun = item.itemModelType == kCommandFileRun;
  const bool plotRun = item.itemModelType == kPlotFileRun;

  std::string line;
  if (header.branchCount != 1)
    line = base::Trim(item.itemRunName) + "-" + base::NumberTextTrimmed(item.itemBranch) + kTab;
  else
    line = item.itemRunName + kTab;

  const int w = item.itemWindow;
  const bool difference = w >= 1 && w <= kPlotWindows && portfolio.window[w].differenceFlag == 1;
  line += (type == kAnimation && difference ? std::string("Anim./Diff.") : PlotTypeName(type)) + kTab;
  line += base::NumberText(item.itemWindow) + kTab;

  const int c = item.itemConstituent;
  if (type == kZoneVolume) {
    // The empty constituent column still needs its tab, or the parameters would move one column to
    // the left.
    line += kTab;
  } else if (type == kDamReleases) {
    if (commandRun) line += NameAt(names.releaseConstName, c);
    else if (plotRun) line += NameAt(names.w2ConstName, c);
    line += kTab;
  } else {
    if (commandRun) line += NameAt(names.cmdRunConstName, c);
    else if (plotRun) line += NameAt(names.w2ConstName, c);
    line += kTab;
  }

  if (type == kProfile || type == kTimeSeries || type == kTimeDepth) {
    if (commandRun || plotRun)
      item.itemPlotOptions[1] = PlotOption::FromText(base::FormatPattern(ItemLocation(item, header), "##0.###"));
    line += "LOC:" + base::NumberText(item.itemPlotOptions[1].Number()) + kTab;
  }
  // For a time series the sign selects the meaning: -12 reads "DEPTH:12", while 5120 reads
  // "ELEV:120" for a plot-file run and "ELEV:5120" for a command-file run.
  const double option2 = item.itemPlotOptions[2].Number();
  if (type == kProfile) {
    line += "DAY:" + base::Trim(base::FormatPattern(option2, "####0.#####"));
  } else if (type == kTimeSeries && (commandRun || (plotRun && c != 25))) {
    // 0.0 - x keeps a depth of 0 from reading "-0".
    if (option2 <= 0) line += "DEPTH:" + base::NumberText(0.0 - option2);
    else line += "ELEV:" + base::NumberText(commandRun ? option2 : option2 - 5000);
  }
  if (type == kZoneVolume || type == kAvgConst) line += FormatCriteriaText(w);
  return line;
}

}  // namespace vesk
