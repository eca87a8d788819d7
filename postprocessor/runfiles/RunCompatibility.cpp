/*
 * Collects the disagreements between two runs as message texts and goes on after the first one.
 * Table loops run over the first run's counts, cut to the table size. The order of the tests
 * matters, because the grid geometry is compared only while the error list is still empty.
 */
#include "postprocessor/runfiles/RunCompatibility.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"

namespace vesk {
namespace {

// Loops over a count read from a file never leave the fixed tables.
template <class T>
int32_t Bounded(double count, const base::Array1<T>& table) {
  // Written as a negation so that a NaN count, which fails every comparison, also gives 0.
  if (!(count > 0)) return 0;
  // The minimum is taken as double, before the cast, so a count of 1e12 against an upper bound of
  // 500 gives 500.
  return static_cast<int32_t>(std::min<double>(count, static_cast<double>(table.Upper())));
}

std::string CountLine(const char* text, int32_t mine, int32_t theirs) {
  return std::string(text) + base::NumberText(mine) + "," + base::NumberText(theirs);
}

// Only a's size bounds the loop, so b must reach at least as far. A count of 0 compares nothing
// and reports no difference.
template <class T>
bool TablesDiffer(const base::Array1<T>& a, const base::Array1<T>& b, double count) {
  const int32_t n = Bounded(count, a);
  for (int32_t i = 1; i <= n; ++i) {
    if (a[i] != b[i]) return true;
  }
  return false;
}

}  // namespace

CompatibilityReport CompareRuns(const PortfolioItem& item, const RunHeader& run,
                                const PortfolioItem& differenceItem,
                                const RunHeader& differenceRun) {
  CompatibilityReport report;
  auto& errors = report.errors;
  const auto& times = run.runTimes;
  const auto& otherTimes = differenceRun.runTimes;

  if (item.itemFileVariant != differenceItem.itemFileVariant) errors.push_back("Files types do not match");
  if (times[kIntervalDaysColumn] != otherTimes[kIntervalDaysColumn]) {
    errors.push_back("Output interval (days) mismatch");
  }
  if (times[kIntervalHoursColumn] != otherTimes[kIntervalHoursColumn]) {
    errors.push_back("Output interval (hours) mismatch");
  }
  if (run.segmentCount != differenceRun.segmentCount) {
    errors.push_back(CountLine("Number of segments does not match ", run.segmentCount,
                               differenceRun.segmentCount));
  }
  if (run.layerCount != differenceRun.layerCount) {
    errors.push_back(CountLine("Number of layers does not match ", run.layerCount,
                               differenceRun.layerCount));
  }
  if (run.branchCount != differenceRun.branchCount) {
    errors.push_back(CountLine("Number of branches does not match ", run.branchCount,
                               differenceRun.branchCount));
  }
  // With unequal branch counts an error is already listed, so an old entry beyond the smaller
  // count can add this message but not change Mismatch().
  if (TablesDiffer(run.branchUpstreamSegment, differenceRun.branchUpstreamSegment, run.branchCount) ||
      TablesDiffer(run.branchDownstreamSegment, differenceRun.branchDownstreamSegment,
                   run.branchCount)) {
    errors.push_back("Branch structure does not match");
  }
  // Grid geometry only means something once the counts and branches agree.
  if (errors.empty()) {
    // An earlier file type or output interval error skips both geometry tests too.
    if (TablesDiffer(run.layerDepth, differenceRun.layerDepth, run.layerCount)) {
      errors.push_back("Layer elevations do not match");
    }
    if (TablesDiffer(run.segmentBoundaryDistance, differenceRun.segmentBoundaryDistance,
                     run.segmentCount)) {
      errors.push_back("Segment lengths do not match");
    }
  }
  if (times[kConstituentCountColumn] != otherTimes[kConstituentCountColumn]) {
    errors.push_back("Number of constituents does not match");
  }
  if (TablesDiffer(run.constituentCode, differenceRun.constituentCode, times[kConstituentCountColumn])) {
    errors.push_back("Constituent list does not match");
  }
  if (times[kFirstDayColumn] != otherTimes[kFirstDayColumn]) errors.push_back("Starting time does not match");

  // Warnings leave Mismatch() false.
  if (times[kEndDayColumn] != otherTimes[kEndDayColumn]) report.warnings.push_back("Run lengths do not match");
  // A start of 120 against a difference run ending on day 100 warns; a start of exactly 100 does
  // not.
  if (item.itemPlotOptions[1].Number() > otherTimes[kEndDayColumn]) {
    report.warnings.push_back("Starting time for animation must be adjusted");
  }
  return report;
}

// The folder is cut off first, so a dot in a folder name cannot pass for the extension's.
std::string DifferenceRunDisplayName(const std::string& differencePath) {
  return base::BaseNameOf(base::FileNameOf(differencePath));
}

}  // namespace vesk
