/*
 * Checks what is settled about a window before it is drawn: how many items it holds, which item
 * leads it, and what data range that item covers. CountWindowItems sets the count and the units
 * flag, while TakeFirstItem finds the main item, handles a difference run and fills the ranges.
 * Both write to shared driver state, and TakeFirstItem may also change the portfolio and run
 * headers. The difference tests write small plot files to disk so that real headers are read and
 * compared.
 */
#include "postprocessor/driver/WindowItems.h"

#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/run_header.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/driver/DriverFixture.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {
namespace {

TEST_F(DriverTest, ItemsInWindowIsAtLeastFour) {
  for (const auto& [items, expected] : {std::pair{1, 4}, {2, 4}, {3, 4}, {7, 7}}) {
    UseWindow(kTimeSeries, items);
    portfolio.item[1].itemWindow = 1;
    CountWindowItems(1);
    EXPECT_EQ(driverState.values.itemsInWindow, expected) << items;
  }
  // Items of other windows do not count.
  UseWindow(kTimeSeries, 7);
  // Items 2, 4 and 6 move to window 2, which leaves 1, 3, 5 and 7: the count falls from 7 to 4.
  for (int i = 2; i <= 7; i += 2) portfolio.item[static_cast<size_t>(i)].itemWindow = 2;
  CountWindowItems(1);
  EXPECT_EQ(driverState.values.itemsInWindow, 4);
}

TEST_F(DriverTest, AmericanUnitsComeFromTheFirstItemOnly) {
  // Variants 2 and 4 mean American units, but only for a plot-file run. The second item is given
  // the opposite kind in the first four rows, so a result taken from it would fail.
  const struct {
    int16_t firstVariant, secondVariant, firstModel;
    int16_t american;
  } cases[] = {{2, 1, kPlotFileRun, 1}, {4, 1, kPlotFileRun, 1}, {1, 2, kPlotFileRun, 0},
               {3, 4, kPlotFileRun, 0}, {2, 2, kCommandFileRun, 0}};
  for (const auto& c : cases) {
    UseWindow(kTimeSeries, 2);
    portfolio.item[1].itemFileVariant = c.firstVariant;
    portfolio.item[1].itemModelType = c.firstModel;
    portfolio.item[2].itemFileVariant = c.secondVariant;
    CountWindowItems(1);
    EXPECT_EQ(driverState.values.americanUnitsRun, c.american) << c.firstVariant << "/" << c.secondVariant;
  }
}

// Window 1 as an Animation window on a run of days 1 to 5 starting on `startDay`, with its
// difference display on against a run written from `difference`.
class DifferenceRunTest : public DriverTest {
 protected:
  // The main run's header is read here, but the difference file is only written, since reading it
  // is TakeFirstItem's work. SimpleRun's first number is the segment count and its last the number
  // of days. A failed ASSERT_TRUE leaves only this helper, and the calling test carries on.
  void UseDifferenceRun(const testsupport::PlotFileLayout& difference, double startDay) {
    UseWindow(kAnimation, 1);
    testsupport::WritePlotFile(folder.File("main.w2p"), testsupport::SimpleRun(12, 6, 5));
    ASSERT_TRUE(ReadPlotFileHeader(folder.File("main.w2p"), 1));
    portfolio.item[1].itemPlotOptions[1] = startDay;
    portfolio.window[1].differenceFlag = 1;
    portfolio.window[1].differenceFile = folder.File("other.w2p");
    testsupport::WritePlotFile(portfolio.window[1].differenceFile, difference);
  }
  testsupport::ScratchFolder folder;
};

// The shorter run wins: the main run's last day is cut from 5 to 3. Starting day 4 then lies
// outside the range and goes back to 1. Both changes are warnings in List2, so the difference
// display stays on.
TEST_F(DifferenceRunTest, DifferenceRunEndingEarlierLimitsTheAnimation) {
  UseDifferenceRun(testsupport::SimpleRun(12, 6, 3), 4);  // starting day beyond the difference run's end
  compatibility.showCompatibilityReport = 1;  // as the Difference command leaves it
  ASSERT_TRUE(TakeFirstItem(1, *report, phaseMessages));
  EXPECT_EQ(runs.runHeader[kEditSlot].runDisplayName, "other");
  EXPECT_EQ(runs.runHeader[1].runTimes[kEndDayColumn], 3);
  EXPECT_EQ(portfolio.item[1].itemPlotOptions[1].Number(), 1);
  EXPECT_EQ(CurrentDrawCache().mainItem, 1);
  EXPECT_EQ(driverState.values.dataLastDay, 3);
  EXPECT_EQ(portfolio.window[1].differenceFlag, 1);
  // While drawing, warnings are listed but not shown.
  EXPECT_EQ(compatibility.showCompatibilityReport, 0);
  EXPECT_TRUE(modal->shownCaptions.empty());
  ASSERT_EQ(report->List2.ListCount(), 2);
  EXPECT_EQ(report->List2.List(0), "Run lengths do not match");
  EXPECT_EQ(report->List2.List(1), "Starting time for animation must be adjusted");
}

TEST_F(DifferenceRunTest, MismatchingRunIsReportedAndSwitchesTheDifferenceOff) {
  UseDifferenceRun(testsupport::SimpleRun(14, 6, 2), 4);
  // The script closes the report that the mismatch brings up. The reference cast throws if any
  // other form is shown, so a wrong dialog cannot pass unnoticed.
  modal->Then([](forms::Form& form) { dynamic_cast<dialogs::frmcheck&>(form).Command1_Click(); });
  ASSERT_TRUE(TakeFirstItem(1, *report, phaseMessages));
  EXPECT_EQ(portfolio.window[1].differenceFlag, 0);
  EXPECT_EQ(compatibility.runMismatch, 1);
  ASSERT_EQ(modal->shownCaptions, std::vector<std::string>{"Compatibility Check"});
  EXPECT_EQ(report->List1.List(0), "Number of segments does not match  12, 14");
  // The window is drawn from its own run.
  EXPECT_EQ(runs.runHeader[1].runTimes[kEndDayColumn], 5);
  EXPECT_EQ(portfolio.item[1].itemPlotOptions[1].Number(), 4);
}

TEST_F(DifferenceRunTest, StartingDayIsKeptAgainstTheDifferenceRunNotTheEditedRun) {
  UseDifferenceRun(testsupport::SimpleRun(12, 6, 5), 4);
  // The portfolio window's editor last read a run of two days into slot 61.
  testsupport::WritePlotFile(folder.File("edited.w2p"), testsupport::SimpleRun(12, 6, 2));
  // If the draw trusted the header already in this slot, the last day would be cut to 2 and
  // starting day 4 would be reset. It has to read the difference file into the slot before
  // comparing.
  ASSERT_TRUE(ReadPlotFileHeader(folder.File("edited.w2p"), kEditSlot));
  Draw(0);
  EXPECT_EQ(portfolio.item[1].itemPlotOptions[1].Number(), 4);
  EXPECT_EQ(runs.runHeader[1].runTimes[kEndDayColumn], 5);
  EXPECT_EQ(runs.runHeader[kEditSlot].runTimes[kEndDayColumn], 5);
  EXPECT_EQ(runs.runHeader[kEditSlot].runDisplayName, "other");
  EXPECT_EQ(portfolio.window[1].differenceFlag, 1);
  EXPECT_TRUE(modal->shownCaptions.empty());
}

TEST_F(DifferenceRunTest, RiverineRunLosesZoneMarkingAndDifferences) {
  // The two runs match in size and length, so the riverine variant set next is the only reason
  // left for the difference display to go off.
  UseDifferenceRun(testsupport::SimpleRun(12, 6, 5), 1);
  portfolio.item[1].itemFileVariant = kVariantRiverine;
  portfolio.window[1].cellMarkingFlag = 1;
  TakeFirstItem(1, *report, phaseMessages);
  EXPECT_EQ(portfolio.window[1].cellMarkingFlag, 0);
  EXPECT_EQ(portfolio.window[1].differenceFlag, 0);
}

TEST_F(DriverTest, DataRangesOfThePlotFileItem) {
  UseWindow(kAnimation, 2);
  portfolio.item[1].itemWindow = 2;  // the second item is the window's first
  RunHeader& run = runs.runHeader[2];
  run.layerCount = 3;
  run.layerDepth[1] = 120;
  run.layerDepth[3] = 80;
  run.branchUpstreamSegment[1] = 2;
  run.branchDownstreamSegment[1] = 4;
  // The boundaries are 0, 1000, 2000, 3000 and 4000. The branch covers segments 2 to 4, so its far
  // end is boundary 5, at 4000.
  for (int s = 1; s <= 5; ++s) run.segmentBoundaryDistance[static_cast<size_t>(s)] = 1000.0f * float(s - 1);
  ASSERT_TRUE(TakeFirstItem(1, *report, phaseMessages));
  // A reference, so the checks after each later TakeFirstItem see the new values.
  const DriverValues& v = driverState.values;
  EXPECT_EQ(v.mainItem, 2);
  EXPECT_EQ(v.dataTop, 120);
  EXPECT_EQ(v.dataBottom, 80);
  EXPECT_EQ(v.dataFirstDay, 91);
  // First distance 0 and not DRV1: from 0 to the boundary after the last segment.
  EXPECT_EQ(v.dataNear, 0);
  EXPECT_EQ(v.dataFar, 4000);

  // With a first distance other than 0, the near end is the upstream boundary of the branch's
  // first segment: boundary 2, at 1000.
  run.segmentBoundaryDistance[1] = 5;  // a run whose distances do not start at 0
  TakeFirstItem(1, *report, phaseMessages);
  EXPECT_EQ(v.dataNear, 1000);
  EXPECT_EQ(v.dataFar, 4000);

  portfolio.item[2].itemModelType = kCommandFileRun;
  TakeFirstItem(1, *report, phaseMessages);
  // A command-file run gives no ranges here. Near lies above far and bottom above top, which marks
  // both ranges as empty.
  EXPECT_EQ(v.dataNear, 1E10);
  EXPECT_EQ(v.dataFar, 0);
  EXPECT_EQ(v.dataBottom, 1E10);
  EXPECT_EQ(v.dataTop, 0);
}

TEST_F(DriverTest, BranchOutsideTheRunKeepsADistanceRangeWithoutReadingPastTheTables) {
  UseWindow(kAnimation, 1);
  portfolio.item[1].itemBranch = 999;
  ASSERT_TRUE(TakeFirstItem(1, *report, phaseMessages));
  EXPECT_EQ(driverState.values.dataNear, 0);
  EXPECT_EQ(driverState.values.dataFar, 0);
  // No item was put in window 3, so there is no first item to take and the call reports failure.
  EXPECT_FALSE(TakeFirstItem(3, *report, phaseMessages));
}

}  // namespace
}  // namespace vesk
