/*
 * Finds the items that belong to a window and prepares the driver values its plot is laid out
 * from. Items are searched in index order, so a window's first item is the one with the lowest
 * index. TakeFirstItem stores that index as mainItem, which MainItem later resolves, and has
 * SetDataRanges fill the depth, time and distance ranges from the item's run.
 */
#include "postprocessor/driver/WindowItems.h"

#include "postprocessor/dialogs/CompatibilityCheck.h"
#include "postprocessor/driver/HydrographData.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/state/compatibility.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/run_header.h"

namespace vesk {

namespace {

// Start value of a search for the smallest value; it stays in place when the run supplies none.
constexpr double kNoRangeYet = 1E10;

// A branch or segment number from the stored files, usable as an index of the run's tables.
bool InTable(long long index, size_t upper) { return index >= 1 && static_cast<size_t>(index) <= upper; }

void SetDataRanges(int i) {
  DriverValues& v = driverState.values;
  const PortfolioItem& item = portfolio.item[static_cast<size_t>(i)];
  const RunHeader& run = runs.runHeader[static_cast<size_t>(i)];

  v.dataBottom = kNoRangeYet;
  // Starting from 0 means that a first layer at or below 0 leaves the top at 0.
  v.dataTop = 0;
  if (item.itemModelType == kPlotFileRun) {
    if (run.layerDepth[1] > v.dataTop) v.dataTop = run.layerDepth[1];
    if (InTable(run.layerCount, run.layerDepth.Upper()) && run.layerDepth[run.layerCount] < v.dataBottom) {
      v.dataBottom = run.layerDepth[run.layerCount];
    }
    if (item.itemFileVariant == kVariantRiverine && run.riverSegmentElevation[1] < v.dataBottom) {
      v.dataBottom = run.riverSegmentElevation[1];
    }
  }

  v.dataFirstDay = run.runTimes[kFirstDayColumn];
  v.dataLastDay = run.runTimes[kEndDayColumn];

  v.dataNear = kNoRangeYet;
  v.dataFar = 0;
  if (item.itemModelType != kPlotFileRun) return;
  // A plot file run whose branch or segment fails the table checks below keeps the range 0 to 0.
  v.dataNear = 0;
  const long long b = static_cast<long long>(item.itemBranch);
  // A branch outside the run's table has no distances to show.
  if (!InTable(b, run.branchDownstreamSegment.Upper())) return;
  // The far end is read one entry past the branch's downstream segment: for downstream segment 20
  // it is entry 21.
  const long long u = static_cast<long long>(run.branchDownstreamSegment[b]) + 1;
  if (!InTable(u, run.segmentBoundaryDistance.Upper())) return;
  if (run.segmentBoundaryDistance[u] > 0) v.dataFar = run.segmentBoundaryDistance[u];
  // Here the near end moves from 0 to the branch's own upstream segment, and the far end is taken
  // even when it is not positive.
  if (item.itemFileVariant == kVariantDrv1 || run.segmentBoundaryDistance[1] != 0) {
    const long long first = run.branchUpstreamSegment[b];
    if (InTable(first, run.segmentBoundaryDistance.Upper())) {
      v.dataNear = run.segmentBoundaryDistance[first];
    }
    v.dataFar = run.segmentBoundaryDistance[u];
  }
}

}  // namespace

void CountWindowItems(int window) {
  DriverValues& v = driverState.values;
  v.itemsInWindow = 0;
  v.americanUnitsRun = 0;
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    const PortfolioItem& item = portfolio.item[static_cast<size_t>(i)];
    if (item.itemWindow != window) continue;
    ++v.itemsInWindow;
    // Later items of the window do not affect the flag, whatever their variant.
    if (v.itemsInWindow == 1 && item.itemModelType == kPlotFileRun &&
        (item.itemFileVariant == kVariantDrv1 || item.itemFileVariant == kVariantBranchShift)) {
      v.americanUnitsRun = 1;
    }
  }
  if (v.itemsInWindow < 4) v.itemsInWindow = 4;
}

bool TakeFirstItem(int window, dialogs::frmcheck& compatibilityReport, base::Messages& messages) {
  PlotWindowSettings& settings = portfolio.window[static_cast<size_t>(window)];
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    PortfolioItem& item = portfolio.item[static_cast<size_t>(i)];
    if (item.itemWindow != window) continue;
    driverState.values.mainItem = i;
    if (item.itemPlotType == kAnimation) {
      CurrentDrawCache().mainItem = i;
      compatibility.showCompatibilityReport = 0;
      if (settings.differenceFlag == 1) CheckRunCompatibility(compatibilityReport, i);
      // Read again because the flag may have changed during the check; the days are cut only if it
      // is still on.
      if (settings.differenceFlag == 1) {
        RunHeader& run = runs.runHeader[static_cast<size_t>(i)];
        const RunHeader& difference = runs.runHeader[kEditSlot];
        if (run.runTimes[kEndDayColumn] > difference.runTimes[kEndDayColumn]) {
          // Shortens the run header itself, so later readers see the cut too. With ends at day 200
          // and 150 the run now ends at 150, and a plot option of 180 goes back to the first day.
          run.runTimes[kEndDayColumn] = difference.runTimes[kEndDayColumn];
        }
        if (item.itemPlotOptions[1].Number() > run.runTimes[kEndDayColumn]) {
          item.itemPlotOptions[1] = run.runTimes[kFirstDayColumn];
        }
      }
    }
    if (item.itemFileVariant == kVariantRiverine) {
      settings.cellMarkingFlag = 0;
      settings.differenceFlag = 0;
    }
    // Has to follow the cut above, since it copies the run's last day into the time range.
    SetDataRanges(i);
    // An unread trace set only adds its message; the item is still taken.
    if (auto unread = TakeTraceSetDates(window)) messages.push_back(*unread);
    return true;
  }
  return false;
}

// The reference points into the portfolio or to one shared blank item, so it stays valid after the
// call but follows later changes to that portfolio entry.
const PortfolioItem& MainItem() {
  static const PortfolioItem blank;
  const int32_t i = driverState.values.mainItem;
  if (i < 1 || i > kMaxItems) return blank;
  return portfolio.item[static_cast<size_t>(i)];
}

}  // namespace vesk
