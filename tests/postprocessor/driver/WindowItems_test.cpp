#include "postprocessor/driver/WindowItems.h"

#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/run_header.h"
#include "tests/postprocessor/driver/DriverFixture.h"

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
  for (int i = 2; i <= 7; i += 2) portfolio.item[static_cast<size_t>(i)].itemWindow = 2;
  CountWindowItems(1);
  EXPECT_EQ(driverState.values.itemsInWindow, 4);
}

TEST_F(DriverTest, AmericanUnitsComeFromTheFirstItemOnly) {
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

TEST_F(DriverTest, DifferenceRunEndingEarlierLimitsTheAnimation) {
  UseWindow(kAnimation, 1);
  portfolio.window[1].differenceFlag = 1;
  portfolio.item[1].itemPlotOptions[1] = 250;  // starting day beyond the difference run's end
  phases->differenceRunLastDay = 200;
  ASSERT_TRUE(TakeFirstItem(1, *phases));
  EXPECT_EQ(Count(log, "CheckRunCompatibility(1)"), 1);
  EXPECT_EQ(runs.runHeader[1].runTimes[kEndDayColumn], 200);
  EXPECT_EQ(portfolio.item[1].itemPlotOptions[1].Number(), 91);
  EXPECT_EQ(driverState.windowMainItem[1], 1);
  EXPECT_EQ(driverState.values.dataLastDay, 200);

  // A mismatching run switches the difference off and leaves the run's own days.
  UseWindow(kAnimation, 1);
  portfolio.window[1].differenceFlag = 1;
  phases->mismatchDifferenceRun = true;
  phases->differenceRunLastDay = 100;
  ASSERT_TRUE(TakeFirstItem(1, *phases));
  EXPECT_EQ(portfolio.window[1].differenceFlag, 0);
  EXPECT_EQ(runs.runHeader[1].runTimes[kEndDayColumn], 300);
}

TEST_F(DriverTest, RiverineRunLosesZoneMarkingAndDifferences) {
  UseWindow(kAnimation, 1);
  portfolio.item[1].itemFileVariant = 3;
  portfolio.window[1].cellMarkingFlag = 1;
  portfolio.window[1].differenceFlag = 1;
  phases->mismatchDifferenceRun = false;
  phases->differenceRunLastDay = 400;
  TakeFirstItem(1, *phases);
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
  for (int s = 1; s <= 5; ++s) run.segmentBoundaryDistance[static_cast<size_t>(s)] = 1000.0f * (s - 1);
  ASSERT_TRUE(TakeFirstItem(1, *phases));
  const DriverValues& v = driverState.values;
  EXPECT_EQ(v.mainItem, 2);
  EXPECT_EQ(v.dataTop, 120);
  EXPECT_EQ(v.dataBottom, 80);
  EXPECT_EQ(v.dataFirstDay, 91);
  // First distance 0 and not DRV1: from 0 to the boundary after the last segment.
  EXPECT_EQ(v.dataNear, 0);
  EXPECT_EQ(v.dataFar, 4000);

  run.segmentBoundaryDistance[1] = 5;  // a run whose distances do not start at 0
  TakeFirstItem(1, *phases);
  EXPECT_EQ(v.dataNear, 1000);
  EXPECT_EQ(v.dataFar, 4000);

  portfolio.item[2].itemModelType = kCommandFileRun;
  TakeFirstItem(1, *phases);
  EXPECT_EQ(v.dataNear, 1E10);
  EXPECT_EQ(v.dataFar, 0);
  EXPECT_EQ(v.dataBottom, 1E10);
  EXPECT_EQ(v.dataTop, 0);
}

TEST_F(DriverTest, BranchOutsideTheRunKeepsADistanceRangeWithoutReadingPastTheTables) {
  UseWindow(kAnimation, 1);
  portfolio.item[1].itemBranch = 999;
  ASSERT_TRUE(TakeFirstItem(1, *phases));
  EXPECT_EQ(driverState.values.dataNear, 0);
  EXPECT_EQ(driverState.values.dataFar, 0);
  EXPECT_FALSE(TakeFirstItem(3, *phases));
}

TEST_F(DriverTest, TracesWindowTakesItsDatesFromItsTraceSet) {
  UseWindow(kTraces, 1);
  TakeFirstItem(1, *phases);
  EXPECT_EQ(Count(log, "ReadTraceSetDates"), 1);
}

}  // namespace
}  // namespace vesk
