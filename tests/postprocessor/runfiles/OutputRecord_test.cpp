#include "postprocessor/runfiles/OutputRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "postprocessor/runfiles/PlotFileHeader.h"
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
    for (int c = 0; c < kCells; ++c) layout.outputs[1].cells[0][size_t(c)] = 1000.f + static_cast<float>(c);
  }
  // Writes the run and takes its handle from the header reader.
  const BigFile& Write() {
    testsupport::WritePlotFile(path, layout);
    PortfolioItem item;
    RunHeader header;
    auto read = ReadPlotFileHeader(path, item, header, false);
    EXPECT_TRUE(read.ok());
    if (read.ok()) run = read->run;
    opened = OpenBigFile(path);
    return opened.file;
  }

  static constexpr int kCells = 4 * 30;
  PlotFileLayout layout = testsupport::SimpleRun(4, 30, 3);  // records of 480 bytes
  testsupport::ScratchFolder folder;
  std::string path = folder.File("run.w2p");
  RunHandle run;
  OpenedBigFile opened;
};

TEST_F(OutputRecordTest, ReadsTheTimeRecordOfAnOutputTime) {
  const BigFile& file = Write();
  OutputRecord record;
  record.values.Fill(-7);
  EXPECT_TRUE(ReadOutputRecord(run, 2, file, record).ok());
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
  // end of the file 4800 bytes on; the record itself is whole.
  EXPECT_EQ(record.Value(1100), 0.f);
  EXPECT_EQ(record.Value(1500), -7.f);
}

TEST_F(OutputRecordTest, ShortReadKeepsTheFieldsBeyondTheBytesReadAndSaysSo) {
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
    const int64_t at = testsupport::TimeRecordOffset(layout, 2);
    layout.fileLength = at + c.bytesInFile;
    const BigFile& file = Write();
    OutputRecord record;
    record.dayOfMonth = record.year = -7;
    record.values.Fill(-7);
    const base::Status<RecordError> status = ReadOutputRecord(run, 2, file, record);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, RecordError::ShortRead);
    EXPECT_EQ(status.error().message, "Record at offset " + std::to_string(at) + " cut short: " +
                                          std::to_string(c.bytesInFile) + " of 480 bytes read");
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
  EXPECT_TRUE(ReadArrayRecord(run, 2, 1, file, cells).ok());
  EXPECT_EQ(cells(1, 1), 1000.f);
  EXPECT_EQ(cells(4, 1), 1003.f);
  EXPECT_EQ(cells(1, 2), 1004.f);
  EXPECT_EQ(cells(3, 30), 1000.f + 29 * 4 + 2);

  // A record cut short by the end of the file leaves the rest as it was.
  layout.fileLength = cellRecord + int64_t{4} * 5;
  const BigFile& cut = Write();
  base::CellArray1<float> partial(4, 30, -1);
  const base::Status<RecordError> status = ReadArrayRecord(run, 2, 1, cut, partial);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().kind, RecordError::ShortRead);
  EXPECT_EQ(status.error().where, "offset " + std::to_string(cellRecord));
  EXPECT_EQ(partial(1, 2), 1004.f);
  EXPECT_EQ(partial(2, 2), -1.f);
}

TEST(RecordPositionTest, BlocksOfTimeRecordConstituentsAndThreeMore) {
  const RunHandle run{16, 400, 3, 0};
  EXPECT_EQ(TimeRecordNumber(run, 1), 2);
  EXPECT_EQ(TimeRecordNumber(run, 2), 9);
  EXPECT_EQ(RecordOffset(run, 1), 16);
  EXPECT_EQ(RecordOffset(run, 9), 16 + 8 * 400);
  EXPECT_EQ(TimeRecordOffset(run, 2), 16 + 8 * 400);
  EXPECT_EQ(CellRecordOffset(run, 2, 1), 16 + 9 * 400);
  EXPECT_EQ(CellRecordOffset(run, 2, 3 + 3), 16 + 14 * 400);  // the last record of the block
  // 64-bit products: output 1,000,000 of a run with 10 constituents and 4 MB records.
  const RunHandle big{0, 4'000'000, 10, 0};
  EXPECT_EQ(RecordOffset(big, TimeRecordNumber(big, 1'000'000)), 4'000'000LL * 14 * 999'999 + 4'000'000);
}

TEST(RecordPositionTest, OutputCountIsTheTimeRecordsThatBeginInsideTheFile) {
  // Blocks of 5 records of 100 bytes after a 16-byte block and the header record: output n's time
  // record begins at 116 + 500 (n - 1).
  struct Case {
    int64_t fileSize, outputs;
  } cases[] = {{0, 0}, {116, 0}, {117, 1}, {616, 1}, {617, 2}, {5'000'000'116, 10'000'000}};
  for (const Case& c : cases) EXPECT_EQ(OutputCount({16, 100, 1, c.fileSize}), c.outputs) << c.fileSize;
  EXPECT_EQ(OutputCount({16, 0, 1, 5000}), 0) << "no record length";
}

}  // namespace
}  // namespace vesk
