#include "postprocessor/runfiles/OutputRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {
namespace {

using testsupport::PlotFileLayout;

class OutputRecordTest : public ::testing::Test {
 protected:
  OutputRecordTest() {
    layout.outputs[1].time = {12.5f, 345.25f, "September", 30, 2001, 7, 101.75f, {1.5f, 2.5f, 3.5f, 4.5f}};
    layout.outputs[1].cells = {std::vector<float>(kCells)};
    for (int c = 0; c < kCells; ++c) layout.outputs[1].cells[0][size_t(c)] = 1000.f + c;
  }
  const BigFile& Write() {
    testsupport::WritePlotFile(path, layout);
    opened = OpenBigFile(path);
    return opened.file;
  }

  static constexpr int kCells = 4 * 30;
  PlotFileLayout layout = testsupport::SimpleRun(4, 30, 3);  // records of 480 bytes
  testsupport::ScratchFolder folder;
  std::string path = folder.File("run.w2p");
  OpenedBigFile opened;
};

TEST_F(OutputRecordTest, ReadsTheTimeRecordOfAnOutputTime) {
  const BigFile& file = Write();
  OutputRecord record;
  record.values.Fill(-7);
  ReadOutputRecord(testsupport::TimeRecordOffset(layout, 2), file, record);
  EXPECT_EQ(record.day, 12.5f);
  EXPECT_EQ(record.julianDay, 345.25f);
  EXPECT_EQ(record.monthName, "September");
  EXPECT_EQ(record.dayOfMonth, 30);
  EXPECT_EQ(record.year, 2001);
  EXPECT_EQ(record.topLayer, 7);
  EXPECT_EQ(record.surfaceElevation, 101.75f);
  EXPECT_EQ(record.Value(0), 101.75f);
  EXPECT_EQ(record.values[1], 1.5f);
  EXPECT_EQ(record.Value(4), 4.5f);
  EXPECT_EQ(record.Value(5), 0.f);
  // The 6033 bytes run on past the 480-byte record into the following records, here up to the
  // end of the file 4800 bytes on.
  EXPECT_EQ(record.Value(1100), 0.f);
  EXPECT_EQ(record.Value(1500), -7.f);
}

TEST_F(OutputRecordTest, ShortReadKeepsTheFieldsBeyondTheBytesRead) {
  struct Case {
    std::string name;
    int64_t bytesInFile;  // of the time record
    int32_t dayOfMonth, year;
    float value2, value3;
  } cases[] = {
      {"stops after value 2", 29 + 4 * 2 + 4, 30, 2001, 2.5f, -7},
      {"stops before the day of the month", 17, -7, -7, -7, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layout.fileLength = testsupport::TimeRecordOffset(layout, 2) + c.bytesInFile;
    const BigFile& file = Write();
    OutputRecord record;
    record.dayOfMonth = record.year = -7;
    record.values.Fill(-7);
    ReadOutputRecord(testsupport::TimeRecordOffset(layout, 2), file, record);
    EXPECT_EQ(record.day, 12.5f);
    EXPECT_EQ(record.dayOfMonth, c.dayOfMonth);
    EXPECT_EQ(record.year, c.year);
    EXPECT_EQ(record.values[2], c.value2);
    EXPECT_EQ(record.values[3], c.value3);
    EXPECT_EQ(record.values[1500], -7.f);
  }
}

TEST_F(OutputRecordTest, CellRecordFillsSegmentsFastest) {
  const BigFile& file = Write();
  const int64_t cellRecord = testsupport::TimeRecordOffset(layout, 2) + 480;
  base::CellArray1<float> cells(4, 30, -1);
  ReadArrayRecord(cellRecord, file, cells);
  EXPECT_EQ(cells(1, 1), 1000.f);
  EXPECT_EQ(cells(4, 1), 1003.f);
  EXPECT_EQ(cells(1, 2), 1004.f);
  EXPECT_EQ(cells(3, 30), 1000.f + 29 * 4 + 2);

  // A record cut short by the end of the file leaves the rest as it was.
  layout.fileLength = cellRecord + 4 * 5;
  const BigFile& cut = Write();
  base::CellArray1<float> partial(4, 30, -1);
  ReadArrayRecord(cellRecord, cut, partial);
  EXPECT_EQ(partial(1, 2), 1004.f);
  EXPECT_EQ(partial(2, 2), -1.f);
}

TEST(RecordPositionTest, BlocksOfTimeRecordConstituentsAndThreeMore) {
  EXPECT_EQ(TimeRecordNumber(1, 3), 2);
  EXPECT_EQ(TimeRecordNumber(2, 3), 9);
  EXPECT_EQ(RecordOffset(16, 400, 1), 16);
  EXPECT_EQ(RecordOffset(16, 400, 9), 16 + 8 * 400);
  // 64-bit products: output 1,000,000 of a run with 10 constituents and 4 MB records.
  EXPECT_EQ(RecordOffset(0, 4'000'000, TimeRecordNumber(1'000'000, 10)), 4'000'000LL * 14 * 999'999 + 4'000'000);
}

}  // namespace
}  // namespace vesk
