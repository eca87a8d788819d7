/*
 * Writes plot files from a layout description and checks what the header reader makes of them:
 * grid, branches, distances, times, constituents and the blocks that depend on the file's tag.
 * Most tests start from Run(), change a few layout fields and call Read, which writes the file,
 * reads it and keeps handle and warnings. The item and header are both input and output: values
 * set in them beforehand show which fields the reader overwrites and which it leaves. A refused
 * file must change nothing and only return its message, for the form that takes an item and header
 * as well as for the one that takes a slot.
 */
#include "postprocessor/runfiles/PlotFileHeader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/base/Prompt.h"
#include "postprocessor/state.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/RefusedPaths.h"

namespace vesk {
namespace {

using testsupport::PlotFileLayout;

// Expected values of lengths converted from metres to feet and miles.
constexpr double kFeet = 1 / 0.3048;
// A length of 1609.344 m gives exactly one mile.
constexpr double kMiles = 1 / 0.3048 / 5280;

class PlotFileHeaderTest : public ::testing::Test {
 protected:
  PlotFileHeaderTest() {
    ResetProgramState();
    // The reader takes the display name from the item's run name, so it has to be set before any
    // read.
    item.itemRunName = "run";
  }

  // Keeps the handle and the warnings of a read that succeeds.
  base::Result<PlotFileHeaderRead, PlotFileError> Read(const PlotFileLayout& layout, bool autoConvert = false) {
    testsupport::WritePlotFile(path, layout);
    auto read = ReadPlotFileHeader(path, item, header, autoConvert);
    // After a failed read, run and warnings still hold what the last good read left there, so a
    // test must check the result before it looks at them.
    if (read.ok()) {
      run = read->run;
      warnings = read->warnings;
    }
    return read;
  }

  // Reads path into slot 5 as the forms do; the read must fail with message.
  void ExpectSlotReadRefused(const std::string& message, const PortfolioItem& slotItem, const RunHeader& slotHeader) {
    // These numbers belong to no file written here, so any write to the handle by the refused read
    // shows up in the comparison at the end.
    const RunHandle handleBefore{7, 77, 1, 777};
    portfolio.item[5] = slotItem;
    runs.runHeader[5] = slotHeader;
    runs.runHandle[5] = handleBefore;
    prompter.messages.clear();
    // This form works on the global item, header and handle of slot 5 instead of on the fixture's
    // members.
    const auto read = ReadPlotFileHeader(path, 5);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, message);
    EXPECT_TRUE(prompter.messages.empty()) << "the caller shows the message";
    EXPECT_EQ(portfolio.item[5], slotItem);
    EXPECT_EQ(runs.runHeader[5], slotHeader);
    EXPECT_EQ(runs.runHandle[5], handleBefore);
  }

  // Ten segments by ten layers, one branch over segments 2..9 of 1000 m, output days 1 and 2.
  static PlotFileLayout Run() { return testsupport::SimpleRun(10, 10, 2); }

  testsupport::ScratchFolder folder;
  std::string path = folder.File("run.w2p");
  base::ScriptedPrompter prompter;
  PortfolioItem item;
  RunHeader header;
  // A record header length of -5 is outside the range the reader accepts, so it can only mean that
  // no read has succeeded yet.
  RunHandle run{-5, 0, 0, 0};
  std::vector<std::string> warnings;
};

TEST_F(PlotFileHeaderTest, ReadsAPlainRun) {
  PlotFileLayout layout = Run();
  layout.outputs[0].time.monthName = "March";
  layout.outputs[0].time.dayOfMonth = 5;
  layout.outputs[0].time.year = 1990;
  layout.outputs[0].time.day = 64.5f;
  layout.outputs[1].time.day = 65.5f;
  // The end day equals the last output's day, so it is not lowered and no warning arises.
  layout.endDay = 65.5f;
  layout.layerValues = {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f, 8.5f, 9.5f};
  ASSERT_TRUE(Read(layout).ok());

  EXPECT_EQ(run.recordHeaderLength, 0);
  // Taken from the grid: 10 segments by 10 layers of 4-byte values.
  EXPECT_EQ(run.recordLength, 400);
  EXPECT_EQ(run.constituentCount, 1);
  // The run has two outputs, so the place where a third would begin is the end of the file.
  EXPECT_EQ(run.fileSize, testsupport::TimeRecordOffset(layout, 3));
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(header.runDisplayName, "run");
  EXPECT_EQ(item.itemModelType, kPlotFileRun);
  EXPECT_EQ(item.itemFileVariant, kVariantPlain);
  EXPECT_EQ(item.itemRecordLength, 400);
  EXPECT_EQ(item.itemStartDate, (base::CivilDate{1990, 3, 5}));
  EXPECT_EQ(header.segmentCount, 10);
  EXPECT_EQ(header.layerCount, 10);
  EXPECT_EQ(header.branchCount, 1);
  EXPECT_EQ(header.branchUpstreamSegment[1], 2);
  EXPECT_EQ(header.branchDownstreamSegment[1], 9);
  EXPECT_EQ(header.layerDepth[1], 0.5f);
  EXPECT_EQ(header.layerDepth[10], 9.5f);
  EXPECT_EQ(header.runTimes[kFirstDayColumn], 64.5);
  EXPECT_EQ(header.runTimes[kEndDayColumn], 65.5);
  EXPECT_EQ(header.runTimes[kIntervalDaysColumn], 1);
  EXPECT_EQ(header.runTimes[kIntervalHoursColumn], 0);
  EXPECT_EQ(header.runTimes[kConstituentCountColumn], 1);
  EXPECT_EQ(header.constituentCode[1], 1);
  EXPECT_EQ(header.recordLeadingValues, 21);
  EXPECT_TRUE(prompter.messages.empty());
}

// The tag selects the variant, the prefix of the display name and the extra block to read. It is
// compared with regard to case, so "w2v3" is treated like the unknown "ABCD", as a plain run.
TEST_F(PlotFileHeaderTest, TagDecidesVariantNameAndBlock) {
  struct Case {
    std::string tag;
    int16_t variant;
    std::string displayName;
    // Segments 2..9 are 1000 m each. Plain runs give kilometres, so segment 3 begins at 1 and the
    // branch ends at 8. DRV1 and W2V3 add up the lengths undivided on top of their shift: 0.5 +
    // 1000 = 1000.5 and 7 + 1000 = 1007.
    float distanceOfSegment3, endOfBranch;
    int16_t outlets, barriers;
  } cases[] = {
      {"W2V1", 1, "run", 1, 8, 0, 0},
      {"W2V2", 1, "run", 1, 8, 2, 0},
      {"D2A4", 1, "run", 1, 8, 0, 1},
      {"DRV1", 2, "CE-QUAL-W2 - run", 1000.5f, 8000.5f, 0, 0},
      {"RVV1", 3, "run", 1, 8, 0, 0},
      {"W2V3", 4, "run", 1007, 8007, 0, 0},
      {"w2v3", 1, "run", 1, 8, 0, 0},
      {"ABCD", 1, "run", 1, 8, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    PlotFileLayout layout = Run();
    layout.tag = c.tag;
    // Every layout carries the data of all the blocks, so differences between the cases come from
    // the tag alone.
    layout.drvShift = 0.5f;
    layout.branchShifts = {7};
    layout.outletElevations = {101.5f, 99};
    layout.tributaryCounts = {3};
    layout.tributaryLocations.assign(20, 0);
    // The list counts from 0 and the header from 1, so this is the third tributary of branch 1.
    layout.tributaryLocations[2] = 2500;
    layout.barriers = {{{4, 2, 8}}};
    for (int i = 1; i <= 10; ++i) {
      const auto segment = static_cast<float>(i);
      layout.riverFirst.push_back(0.001f * segment);
      layout.riverLengths.push_back(200);
      layout.riverThird.push_back(50.f + segment);
      layout.riverLayers.push_back(0.25f * segment);
    }
    header = RunHeader{};
    // Leftovers from an earlier run. The reader has to bring both counts to 0 when the tag has no
    // such block, but it leaves the river distances alone unless the tag is RVV1.
    header.outletCount = 9;
    header.barrierCount = 9;
    header.riverSegmentKm[1] = -1;
    ASSERT_TRUE(Read(layout).ok());

    EXPECT_EQ(item.itemFileVariant, c.variant);
    EXPECT_EQ(header.runDisplayName, c.displayName);
    // The upstream edge of the branch holds nothing but the shift.
    EXPECT_EQ(header.segmentBoundaryDistance[2], c.variant == 2 ? 0.5f : c.variant == 4 ? 7.f : 0.f);
    EXPECT_FLOAT_EQ(header.segmentBoundaryDistance[3], c.distanceOfSegment3);
    EXPECT_FLOAT_EQ(header.segmentBoundaryDistance[10], c.endOfBranch);
    EXPECT_EQ(header.outletCount, c.outlets);
    EXPECT_EQ(header.barrierCount, c.barriers);
    EXPECT_EQ(header.tributaryCount[1], c.tag == "W2V2" ? 3 : 0);
    if (c.tag == "W2V2") {
      EXPECT_EQ(header.outletElevation[1], 101.5f);
      EXPECT_EQ(header.outletElevation[2], 99.f);
      EXPECT_EQ(header.tributaryLocation[1][3], 2500.f);
    }
    if (c.tag == "D2A4") {
      EXPECT_EQ(header.barrierSegment[1], 4);
      EXPECT_EQ(header.barrierTopLayer[1], 2);
      EXPECT_EQ(header.barrierBottomLayer[1], 8);
    }
    if (c.tag == "RVV1") {
      EXPECT_FLOAT_EQ(header.riverSegmentValue[3], 3);     // first values times 1000
      EXPECT_FLOAT_EQ(header.riverSegmentKm[1], 0.1f);     // centre of a 200 m segment
      // Two whole segments of 0.2 km and half of the third: 0.2 + 0.2 + 0.1 = 0.5.
      EXPECT_FLOAT_EQ(header.riverSegmentKm[3], 0.5f);
      EXPECT_EQ(header.riverSegmentElevation[3], 53.f);   // the third values replace the lengths
      EXPECT_EQ(header.riverLayerThickness[4], 1.f);
    } else {
      EXPECT_EQ(header.riverSegmentKm[1], -1.f);
    }
  }
}

// With conversion on, each of these tags ends up as the branch-shift variant, although the name
// prefix of DRV1 stays. Elevations and depths become feet and distances miles.
TEST_F(PlotFileHeaderTest, AutoConvertTurnsMetresIntoFeetAndMilesAndSkipsVariantBlocks) {
  struct Case {
    std::string tag;
    std::string displayName;
    float branchShift;
  } cases[] = {
      {"DRV1", "CE-QUAL-W2 - run", 0},  // its distance shift is not read
      {"W2V2", "run", 0},
      {"RVV1", "run", 0},  // its riverine block is not read
      {"W2V3", "run", 7},  // the per-branch shifts follow the tag and are still read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    PlotFileLayout layout = Run();
    layout.tag = c.tag;
    layout.drvShift = 0.5f;
    layout.branchShifts = {7};
    layout.outletElevations = {30.48f};
    layout.tributaryCounts = {1};
    // All 20 places are filled although the branch has one tributary; the check of the last place
    // shows that the reader converts beyond the count.
    layout.tributaryLocations.assign(20, 1609.344f);
    layout.riverFirst.assign(10, 1);
    header = RunHeader{};
    ASSERT_TRUE(Read(layout, true).ok());

    EXPECT_EQ(item.itemFileVariant, kVariantBranchShift);
    EXPECT_EQ(header.runDisplayName, c.displayName);
    EXPECT_FLOAT_EQ(header.layerDepth[3], static_cast<float>(3 * kFeet));
    // Lengths in miles, summed without the division by 1000.
    EXPECT_FLOAT_EQ(header.segmentBoundaryDistance[2], c.branchShift);
    // Segments 2 and 3 lie before segment 4: 2000 m are about 1.2427 miles, and W2V3 adds its 7
    // unconverted, which makes about 8.2427.
    EXPECT_FLOAT_EQ(header.segmentBoundaryDistance[4], static_cast<float>(2 * 1000 * kMiles + c.branchShift));
    EXPECT_EQ(header.riverSegmentValue[1], 0.f);
    if (c.tag == "W2V2") {
      EXPECT_FLOAT_EQ(header.outletElevation[1], 100.f);
      EXPECT_FLOAT_EQ(header.tributaryLocation[1][20], 1.f);
    }
  }
}

// A block of 16 bytes in front moves everything after it. Reading the tag, the grid and the first
// day correctly shows that the length of the block was added to each of these positions.
TEST_F(PlotFileHeaderTest, RecordHeaderBlockMovesTagAndRecords) {
  PlotFileLayout layout = Run();
  layout.recordHeaderLength = 16;
  layout.tag = "W2V3";
  layout.branchShifts = {7};
  layout.outputs[0].time.day = 3.25f;
  // A month name may be shortened and in lower case.
  layout.outputs[0].time.monthName = "jul";
  layout.outputs[1].time.day = 4.25f;
  layout.endDay = 10;
  ASSERT_TRUE(Read(layout).ok());
  EXPECT_EQ(run.recordHeaderLength, 16);
  EXPECT_EQ(run.fileSize, testsupport::TimeRecordOffset(layout, 3));
  EXPECT_EQ(item.itemFileVariant, kVariantBranchShift);
  EXPECT_EQ(header.segmentCount, 10);
  EXPECT_EQ(header.runTimes[kFirstDayColumn], 3.25);
  EXPECT_EQ(header.runTimes[kEndDayColumn], 4.25);  // lowered to the last day in the file
  EXPECT_EQ(item.itemStartDate.month, 7);
}

// The hours field holds either a whole count or the bits of a real number, and the reader must
// tell them apart. The bits of 0.5 read as a whole number would be 1056964608, while 1000000 has
// to remain a count.
TEST_F(PlotFileHeaderTest, OutputIntervalAndRecordLength) {
  struct Case {
    std::string name;
    std::function<void(PlotFileLayout&)> change;
    double days, hours;
    // A plain header gives 400 from the grid, whereas an extended one states its own length, here
    // 480, which then applies to the whole file.
    int32_t recordLength;
  } cases[] = {
      {"plain 2 days 12 hours", [](PlotFileLayout& s) { s.intervalDays = 2; s.intervalHours = 12; }, 2, 12, 400},
      {"hours as the bits of a real",
       [](PlotFileLayout& s) { s.intervalDays = 0; s.intervalHoursReal = 0.5f; }, 0, 0.5, 400},
      {"a count of a million hours", [](PlotFileLayout& s) { s.intervalHours = 1000000; }, 1, 1000000, 400},
      {"extended header with its own record length",
       [](PlotFileLayout& s) { s.extendedHeader = true; s.recordLength = 480; s.intervalDays = 3; s.intervalHours = 6; },
       3, 6, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotFileLayout layout = Run();
    c.change(layout);
    layout.outputs[0].time.day = 11;
    layout.outputs[1].time.day = 12;
    layout.endDay = 12;
    ASSERT_TRUE(Read(layout).ok());
    EXPECT_EQ(header.runTimes[kIntervalDaysColumn], c.days);
    EXPECT_EQ(header.runTimes[kIntervalHoursColumn], c.hours);
    EXPECT_EQ(item.itemRecordLength, c.recordLength);
    // The first time record begins one record length into the file, so a wrong length would pick
    // up some other bytes as the day.
    EXPECT_EQ(header.runTimes[kFirstDayColumn], 11);  // record 2 found at the record length
    EXPECT_EQ(header.segmentCount, 10);
  }
}

TEST_F(PlotFileHeaderTest, LeadingValuesCountOutsideItsRangeBecomes21WithAWarning) {
  // Both ends of the range, 1 and 250, are accepted. A value outside does not refuse the file but
  // is replaced by 21 and reported in a warning.
  const std::pair<int32_t, int32_t> cases[] = {{0, 21}, {1, 1}, {250, 250}, {251, 21}, {-3, 21}};
  for (auto [stored, expected] : cases) {
    PlotFileLayout layout = Run();
    layout.leadingValues = stored;
    ASSERT_TRUE(Read(layout).ok());
    EXPECT_EQ(header.recordLeadingValues, expected) << stored;
    if (stored == expected) {
      EXPECT_TRUE(warnings.empty()) << stored;
    } else {
      EXPECT_EQ(warnings, std::vector<std::string>{"Leading-values count out of range (1 to 250): " +
                                                   std::to_string(stored) + "; 21 used"});
    }
  }
}

// A zero in positions 1 to 4 is replaced by a default code, even beyond the run's own count of 2,
// as in position 3. Position 5 keeps its zero, and the count itself does not change.
TEST_F(PlotFileHeaderTest, EmptyFirstFourConstituentPositionsGetDefaultCodes) {
  PlotFileLayout layout = Run();
  layout.constituentCodes = {5, 0};
  header.constituentCode[3] = 0;
  header.constituentCode[4] = 99;  // left from an earlier run: kept
  header.constituentCode[5] = 0;
  ASSERT_TRUE(Read(layout).ok());
  EXPECT_EQ(header.runTimes[kConstituentCountColumn], 2);
  EXPECT_EQ(header.constituentCode[1], 5);
  EXPECT_EQ(header.constituentCode[2], 72);
  EXPECT_EQ(header.constituentCode[3], 73);
  EXPECT_EQ(header.constituentCode[4], 99);
  EXPECT_EQ(header.constituentCode[5], 0);
}

// Distances start again at 0 at each branch's upstream segment, and the entry after its downstream
// segment holds the length of the branch. For segments 2..4 that puts 1 + 2 + 0.5 = 3.5 at segment
// 5, in place of that segment's own length.
TEST_F(PlotFileHeaderTest, SegmentBoundaryDistancesInKilometresPerBranch) {
  PlotFileLayout layout = testsupport::SimpleRun(9, 20, 2);
  layout.downstreamSegments = {4, 7};
  layout.upstreamSegments = {2, 6};
  layout.segmentLengths = {1, 1000, 2000, 500, 3, 4000, 250, 5, 6};
  ASSERT_TRUE(Read(layout).ok());
  const std::pair<int, float> expected[] = {{2, 0}, {3, 1}, {4, 3}, {5, 3.5f}, {6, 0}, {7, 4}, {8, 4.25f}};
  for (auto [segment, km] : expected) EXPECT_FLOAT_EQ(header.segmentBoundaryDistance[segment], km) << segment;
  EXPECT_EQ(header.segmentBoundaryDistance[1], 1.f);  // outside every branch: the length as read
}

// With an interval of one day, the end day is lowered only when the last output falls short of it
// by more than 0.25. So 364.8 and 364.75 both leave 365 standing, and an output after the end day
// never raises it.
TEST_F(PlotFileHeaderTest, EndDayIsLoweredToTheLastTimeInTheFile) {
  struct Case {
    std::string name;
    float endDay;
    std::vector<std::pair<int64_t, float>> outputs;  // output number and its day
    // A negative value ends the file exactly where that output's time record would begin, so the
    // output before it is the last one.
    int64_t cutInsideOutput;  // > 0: the file ends 10 bytes into this output's time record
    double expected;
  } cases[] = {
      {"run stopped early", 365, {{1, 1}, {100, 100}}, 0, 100},
      {"last day within a quarter interval", 365, {{1, 1}, {365, 364.8f}}, 0, 365},
      {"last day exactly a quarter interval short", 365, {{1, 1}, {365, 364.75f}}, 0, 365},
      {"last day beyond the end day", 10, {{1, 1}, {12, 12}}, 0, 10},
      {"partial time record counts", 365, {{1, 1}, {2, 2}, {3, 3}}, 3, 3},
      {"file ends where a time record would begin", 365, {{1, 1}, {2, 2}, {3, 3}}, -3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotFileLayout layout = Run();
    layout.endDay = c.endDay;
    layout.outputs.clear();
    for (auto [n, day] : c.outputs) {
      testsupport::OutputTimeLayout out;
      out.number = n;
      out.time.day = day;
      layout.outputs.push_back(out);
    }
    // Ten bytes are enough to hold the day, which stands at the start of the record, so the
    // unfinished output still counts.
    if (c.cutInsideOutput > 0) layout.fileLength = testsupport::TimeRecordOffset(layout, c.cutInsideOutput) + 10;
    if (c.cutInsideOutput < 0) layout.fileLength = testsupport::TimeRecordOffset(layout, -c.cutInsideOutput);
    ASSERT_TRUE(Read(layout).ok());
    EXPECT_FLOAT_EQ(header.runTimes[kEndDayColumn], c.expected);
    if (c.expected < c.endDay) {
      // The text is built from 365 and a whole day, so a new case that lowers the end day needs an
      // end day of 365 and an expected day without a fraction.
      EXPECT_EQ(warnings, std::vector<std::string>{"End day 365 lowered to " + std::to_string(int(c.expected)) +
                                                   ", the last output day in the file"});
    } else {
      EXPECT_TRUE(warnings.empty());
    }
  }
}

// The volumes are read from the first output's record of constituent 135, and only when that is
// the last constituent of the run.
TEST_F(PlotFileHeaderTest, BranchVolumesSumThePositiveCellsOfTheVolumeRecord) {
  PlotFileLayout layout = testsupport::SimpleRun(6, 3, 2);
  layout.extendedHeader = true;  // records longer than a cell record, so the header fits into one
  layout.recordLength = 400;
  layout.layerValues = {1, 2, 3};
  layout.segmentLengths.assign(6, 100);
  layout.downstreamSegments = {2, 5};
  layout.upstreamSegments = {1, 4};
  layout.constituentCodes = {20, 135};
  std::vector<float> volumes(18, 0);
  // Segments run fastest, so cell (2, 3) stands at index 2 * 6 + 1 = 13.
  auto cell = [&](int i, int k) -> float& { return volumes[size_t(k - 1) * 6 + size_t(i - 1)]; };
  cell(1, 1) = 10;
  cell(2, 3) = 5.5f;
  cell(2, 2) = -4;   // skipped
  cell(3, 1) = 1000; // outside both branches
  cell(4, 2) = 2;
  cell(5, 3) = 0.25f;
  cell(6, 3) = 77;
  // The other constituent is filled with 9, so taking the wrong record would change both sums.
  layout.outputs[0].cells = {std::vector<float>(18, 9), volumes};
  layout.outputs[1].cells = {std::vector<float>(18, 9), std::vector<float>(18, 100)};  // later: not read
  item.itemBranchVolume[3] = 42;
  ASSERT_TRUE(Read(layout).ok());
  // Branch 1 covers segments 1..2: 10 + 5.5, where the -4 would have brought it down to 11.5.
  // Branch 2 covers 4..5: 2 + 0.25. The third entry belongs to no branch of this run and keeps its
  // 42.
  EXPECT_FLOAT_EQ(item.itemBranchVolume[1], 15.5f);
  EXPECT_FLOAT_EQ(item.itemBranchVolume[2], 2.25f);
  EXPECT_EQ(item.itemBranchVolume[3], 42.f);

  // Without 135 last, no volumes are written.
  layout.constituentCodes = {135, 20};
  item.itemBranchVolume[1] = -1;
  ASSERT_TRUE(Read(layout).ok());
  EXPECT_EQ(item.itemBranchVolume[1], -1.f);
}

TEST_F(PlotFileHeaderTest, LastTimeOfARunBeyondFourGigabytesIsFoundWithoutReadingTheRecords) {
  PlotFileLayout layout = Run();  // blocks of 5 records of 400 bytes
  const int64_t last = 3'000'000;
  layout.endDay = 1e7f;
  layout.outputs[1].number = last;
  // A float holds 3,000,000 exactly, so the end day can be compared without a tolerance.
  layout.outputs[1].time.day = static_cast<float>(last);
  // The time record begins at 400 + 2000 * 2,999,999 = 5,999,998,400, which does not fit into 32
  // bits.
  ASSERT_GT(testsupport::TimeRecordOffset(layout, last), 5'000'000'000LL);
  ASSERT_TRUE(Read(layout).ok());
  EXPECT_EQ(header.runTimes[kEndDayColumn], static_cast<double>(last));
}

TEST_F(PlotFileHeaderTest, RefusedFilesShowTheReasonAndLeaveTheSlotAsItWas) {
  struct Case {
    std::string name;
    // Applied to a fresh Run() for each case, so that one thing is wrong at a time; most counts
    // are set just one past their limit, such as 501 segments or 21 branches.
    std::function<void(PlotFileLayout&)> change;
    PlotFileError kind;
    std::string reason;
  } cases[] = {
      {"empty file", [](PlotFileLayout& s) { s.fileLength = 0; }, PlotFileError::EmptyFile, "File is empty"},
      {"ends before the first time record", [](PlotFileLayout& s) { s.fileLength = 200; },
       PlotFileError::NoStartDate, "Date of the first output time cannot be read"},
      {"ends inside the first date", [](PlotFileLayout& s) { s.fileLength = 400 + 20; },
       PlotFileError::NoStartDate, "Date of the first output time cannot be read"},
      {"unknown month", [](PlotFileLayout& s) { s.outputs[0].time.monthName = "Smarch"; },
       PlotFileError::NoStartDate, "Date of the first output time cannot be read"},
      {"no such day", [](PlotFileLayout& s) { s.outputs[0].time.monthName = "February"; s.outputs[0].time.dayOfMonth = 30; },
       PlotFileError::NoStartDate, "Date of the first output time cannot be read"},
      {"segments", [](PlotFileLayout& s) { s.segments = 501; }, PlotFileError::OutOfRange,
       "Number of segments out of range (0 to 500): 501"},
      {"negative segments", [](PlotFileLayout& s) { s.segments = -1; }, PlotFileError::OutOfRange,
       "Number of segments out of range (0 to 500): -1"},
      {"layers", [](PlotFileLayout& s) { s.layers = 501; }, PlotFileError::OutOfRange,
       "Number of layers out of range (0 to 500): 501"},
      {"branches", [](PlotFileLayout& s) { s.downstreamSegments.assign(21, 3); s.upstreamSegments.assign(21, 2); },
       PlotFileError::OutOfRange, "Number of branches out of range (0 to 20): 21"},
      {"branch past the grid", [](PlotFileLayout& s) { s.downstreamSegments = {11}; }, PlotFileError::OutOfRange,
       "Segments of branch 1 out of range (1 to 10): 2 to 11"},
      {"branch before the grid", [](PlotFileLayout& s) { s.upstreamSegments = {0}; }, PlotFileError::OutOfRange,
       "Segments of branch 1 out of range (1 to 10): 0 to 9"},
      {"constituents", [](PlotFileLayout& s) { s.extendedHeader = true; s.recordLength = 4000; s.constituentCodes.assign(501, 1); },
       PlotFileError::OutOfRange, "Number of constituents out of range (0 to 500): 501"},
      {"outlets", [](PlotFileLayout& s) { s.tag = "W2V2"; s.outletElevations.assign(21, 1); },
       PlotFileError::OutOfRange, "Number of outlets out of range (0 to 20): 21"},
      {"tributaries", [](PlotFileLayout& s) { s.tag = "W2V2"; s.tributaryCounts = {21}; s.tributaryLocations.assign(20, 0); },
       PlotFileError::OutOfRange, "Number of tributaries of branch 1 out of range (0 to 20): 21"},
      {"barriers", [](PlotFileLayout& s) { s.tag = "D2A4"; s.barriers.assign(21, {{1, 1, 1}}); },
       PlotFileError::OutOfRange, "Number of barriers out of range (0 to 20): 21"},
      {"no segments in a plain header", [](PlotFileLayout& s) { s.segments = 0; s.downstreamSegments.clear(); s.upstreamSegments.clear(); },
       PlotFileError::BadRecordLength, "Record length out of range: 0"},
      {"negative extended record length", [](PlotFileLayout& s) { s.extendedHeader = true; s.recordLength = -8; },
       PlotFileError::BadRecordLength, "Record length out of range: -8"},
      {"record header longer than 16 bits hold", [](PlotFileLayout& s) { s.recordHeaderLength = 40000; },
       PlotFileError::OutOfRange, "Record header length out of range (0 to 32767): 40000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotFileLayout layout = Run();
    c.change(layout);
    // The start-date cases have spoiled or cut off the first output and need it in the file. The
    // other broken headers are refused without looking at an output, so none is written.
    if (c.kind != PlotFileError::NoStartDate && c.kind != PlotFileError::EmptyFile) layout.outputs.clear();
    // Together with the segment count of 77 below, this gives the item and header values that a
    // partial read would overwrite.
    item.itemRecordLength = 1234;
    header = RunHeader{};
    header.segmentCount = 77;
    const PortfolioItem itemBefore = item;
    const RunHeader headerBefore = header;
    prompter.messages.clear();

    const auto read = Read(layout);
    ASSERT_FALSE(read.ok());
    // The reason follows a carriage return, and tests elsewhere in this fixture compare the whole
    // text, so its wording is part of what the reader promises.
    const std::string message = "Fatal Error reading geometry in file: " + path + "\r" + c.reason;
    EXPECT_EQ(read.error().kind, c.kind);
    EXPECT_EQ(read.error().message, message);
    EXPECT_EQ(read.error().where, path);
    EXPECT_TRUE(prompter.messages.empty()) << "the reader itself shows nothing";
    EXPECT_EQ(item, itemBefore);
    EXPECT_EQ(header, headerBefore);

    // Read into a slot, the message is returned and the slot keeps its item, header and handle.
    ExpectSlotReadRefused(message, itemBefore, headerBefore);
  }
}

TEST_F(PlotFileHeaderTest, FileThatCannotBeOpenedIsReportedAndNotCreated) {
  // Changes the member itself, because ExpectSlotReadRefused reads from it too.
  path = folder.File("gone.w2p");
  const auto read = ReadPlotFileHeader(path, item, header, false);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().kind, PlotFileError::CannotOpen);
  const std::string message = "Fatal Error reading geometry in file: " + path + "\rCould not open file";
  EXPECT_EQ(read.error().message, message);
  EXPECT_TRUE(prompter.messages.empty());
  ExpectSlotReadRefused(message, item, header);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PlotFileHeaderTest, APathThatIsNoReadableFileIsToldForWhatItIs) {
  for (testsupport::RefusedKind kind : testsupport::kRefusedKinds) {
    SCOPED_TRACE(testsupport::RefusedName(kind));
    // Each kind gets a file name of its own, so what one round creates cannot stand in the way of
    // the next.
    path = folder.File(std::string("special") + std::to_string(int(kind)) + ".w2p");
    testsupport::MakeRefused(kind, path);
    const std::string said = testsupport::ReadAsUser(kind, [&] {
      const auto read = ReadPlotFileHeader(path, item, header, false);
      // A read that succeeds by mistake returns "read", which then fails the comparison with the
      // expected message.
      return read.ok() ? std::string("read") : read.error().message;
    });
    // Here the message has a further part after a second carriage return, which says what the path
    // really is; for the missing file above it ends at "Could not open file".
    EXPECT_EQ(said, "Fatal Error reading geometry in file: " + path + "\rCould not open file\r" +
                        testsupport::RefusedWords(kind, path));
  }
}

}  // namespace
}  // namespace vesk
