/*
 * Checks how two runs are compared before they are used together, and how a difference run's file
 * name is shortened for display. The comparison takes an item and a header for each run and
 * returns error and warning texts, of which only the errors count as a mismatch. Most tests start
 * from the same sample pair and change a few values on one side, so a message can be traced to its
 * change. The expected lists also fix the order of the messages.
 */
#include "postprocessor/runfiles/RunCompatibility.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using Lines = std::vector<std::string>;

// Two branches (segments 2-6 and 9-12), 4 layers, 3 constituents, daily output from day 60 to 90.
RunHeader SampleRun() {
  RunHeader run;
  run.segmentCount = 13;
  run.layerCount = 4;
  run.branchCount = 2;
  run.branchUpstreamSegment[1] = 2;
  run.branchDownstreamSegment[1] = 6;
  run.branchUpstreamSegment[2] = 9;
  run.branchDownstreamSegment[2] = 12;
  for (int k = 1; k <= 4; ++k) run.layerDepth[k] = 1.5f * static_cast<float>(k);
  for (int s = 1; s <= 13; ++s) run.segmentBoundaryDistance[s] = 100.0f * static_cast<float>(s);
  run.runTimes[kFirstDayColumn] = 60;
  run.runTimes[kEndDayColumn] = 90;
  run.runTimes[kIntervalDaysColumn] = 1;
  run.runTimes[kIntervalHoursColumn] = 0;
  // The constituent count is kept in the same array as the run's times, and the codes fill entries
  // 1 to 3 of their own table.
  run.runTimes[kConstituentCountColumn] = 3;
  run.constituentCode[1] = 5;
  run.constituentCode[2] = 12;
  run.constituentCode[3] = 135;
  return run;
}

PortfolioItem SampleItem(int16_t variant) {
  PortfolioItem item;
  item.itemFileVariant = variant;
  // Equals the sample's first day, so comparing the sample with itself gives no warning about the
  // animation start.
  item.itemPlotOptions[1] = 60;
  return item;
}

TEST(CompareRuns, SameRunsAgree) {
  const RunHeader run = SampleRun();
  const CompatibilityReport report = CompareRuns(SampleItem(1), run, SampleItem(1), run);
  EXPECT_FALSE(report.Mismatch());
  EXPECT_TRUE(report.errors.empty());
  EXPECT_TRUE(report.warnings.empty());
}

TEST(CompareRuns, DifferentEndDaysOnlyWarn) {
  RunHeader other = SampleRun();
  other.runTimes[kEndDayColumn] = 80;
  const CompatibilityReport report = CompareRuns(SampleItem(1), SampleRun(), SampleItem(1), other);
  EXPECT_FALSE(report.Mismatch());
  EXPECT_EQ(report.warnings, Lines{"Run lengths do not match"});
}

TEST(CompareRuns, SegmentCountsDifferSkipsGridGeometry) {
  RunHeader other = SampleRun();
  // The counts are 25 and 30, so the distances cannot be paired. Layer depths are skipped too,
  // although both runs have 4 layers.
  other.segmentCount = 30;
  other.layerDepth[2] = 9;                  // would be "Layer elevations" if compared
  other.segmentBoundaryDistance[3] = 1;     // would be "Segment lengths" if compared
  other.runTimes[kFirstDayColumn] = 61;     // found after the skipped geometry
  RunHeader run = SampleRun();
  run.segmentCount = 25;
  const CompatibilityReport report = CompareRuns(SampleItem(1), run, SampleItem(1), other);
  EXPECT_TRUE(report.Mismatch());
  EXPECT_EQ(report.errors, (Lines{"Number of segments does not match  25, 30",
                                  "Starting time does not match"}));
}

TEST(CompareRuns, GeometryComparedWhenCountsAgree) {
  RunHeader other = SampleRun();
  // Layer 4 and segment 13 are the last entries in use, so a comparison that stopped one short
  // would miss both changes.
  other.layerDepth[4] = 7;
  other.segmentBoundaryDistance[13] = 1;
  const CompatibilityReport report = CompareRuns(SampleItem(1), SampleRun(), SampleItem(1), other);
  EXPECT_EQ(report.errors, (Lines{"Layer elevations do not match", "Segment lengths do not match"}));
}

TEST(CompareRuns, PlainAgainstRiverineRunIsAnError) {
  // "W2V1"/"W2V2" files share variant 1; a riverine file has its own variant.
  const RunHeader run = SampleRun();
  // Both sides share one header, which leaves the variants 1 and 3 as the only difference.
  const CompatibilityReport report = CompareRuns(SampleItem(1), run, SampleItem(3), run);
  EXPECT_EQ(report.errors, Lines{"Files types do not match"});
}

TEST(CompareRuns, EveryErrorInOrder) {
  RunHeader other = SampleRun();
  other.runTimes[kIntervalDaysColumn] = 2;
  other.runTimes[kIntervalHoursColumn] = 6;
  other.segmentCount = 12;
  other.layerCount = -3;
  other.branchCount = 3;
  // Branch 2 lies within both branch counts, so 8 against 9 is what raises the branch structure
  // error.
  other.branchUpstreamSegment[2] = 8;
  other.branchDownstreamSegment[3] = 40;  // beyond the item's branches: not compared
  other.runTimes[kConstituentCountColumn] = 2;
  // Codes 1 and 2 still agree. The list error comes from entry 3, 22 against 135, which is
  // compared although this run now counts only 2 constituents.
  other.constituentCode[3] = 22;
  other.runTimes[kFirstDayColumn] = 0;
  other.runTimes[kEndDayColumn] = 50;
  PortfolioItem item = SampleItem(1);
  // Day 55 lies before the item's own first day 60 and after the other run's end day 50.
  item.itemPlotOptions[1] = 55;
  const CompatibilityReport report = CompareRuns(item, SampleRun(), SampleItem(2), other);
  // Numbers in the messages keep a blank in the sign's place, hence " 4,-3" beside " 2, 3". No
  // geometry message appears, since the segment and layer counts differ.
  EXPECT_EQ(report.errors, (Lines{"Files types do not match", "Output interval (days) mismatch",
                                  "Output interval (hours) mismatch",
                                  "Number of segments does not match  13, 12",
                                  "Number of layers does not match  4,-3",
                                  "Number of branches does not match  2, 3",
                                  "Branch structure does not match",
                                  "Number of constituents does not match",
                                  "Constituent list does not match", "Starting time does not match"}));
  EXPECT_EQ(report.warnings, (Lines{"Run lengths do not match",
                                    "Starting time for animation must be adjusted"}));
}

TEST(CompareRuns, CountsBeyondTheTablesDoNotReadPastThem) {
  RunHeader run = SampleRun();
  run.branchCount = 1000;
  run.runTimes[kConstituentCountColumn] = 1e9;
  // Copied after the counts are raised, so the counts agree and do not end the comparison early;
  // the loops have to stop at the table sizes.
  RunHeader other = run;
  const CompatibilityReport report = CompareRuns(SampleItem(1), run, SampleItem(1), other);
  EXPECT_FALSE(report.Mismatch());
}

// The folder has to go before the extension is looked for: in "/runs.old/diff" the only dot
// belongs to the folder. Both kinds of slash separate folders, and only the last dot of the name
// starts the extension, so "diff.run.w2p" keeps "diff.run".
TEST(DifferenceRunDisplayName, CutsFolderAndExtension) {
  EXPECT_EQ(DifferenceRunDisplayName("C:\\runs\\base.case\\diff.w2p"), "diff");
  EXPECT_EQ(DifferenceRunDisplayName("/home/u/runs/diff.run.w2p"), "diff.run");
  EXPECT_EQ(DifferenceRunDisplayName("diff.w2p"), "diff");
  EXPECT_EQ(DifferenceRunDisplayName("/runs.old/diff"), "diff");
}

}  // namespace
}  // namespace vesk
