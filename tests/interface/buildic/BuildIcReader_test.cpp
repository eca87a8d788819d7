#include "interface/buildic/BuildIcReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/interface/TestFolder.h"
#include "tests/interface/buildic/BuildIcBook.h"
#include "tests/support/BareCellsWorkbook.h"

namespace tez {
namespace {

using testing::BuildIcBook;

const std::string kData = SOURCE_ROOT "/tests/interface/buildic/data";
constexpr int kNCol = 11;

// The workbooks of data/make_fixtures.py, written by programs outside the project.
class FieldWorkbooks : public ::testing::TestWithParam<std::string> {};

TEST_P(FieldWorkbooks, ReadsTheStationsAndTheProfilesOfTheProfileDate) {
  std::vector<std::string> statuses;
  const std::string path = kData + "/buildic" + GetParam();
  const BuildIcRead read = ReadBuildICFIle3(path, kNCol, [&](const std::string& s) { statuses.push_back(s); });
  ASSERT_TRUE(read.report.ok()) << read.report.Failure().message;
  EXPECT_TRUE(read.report.Notices().empty());
  const BuildIcData& d = read.data;
  ASSERT_EQ(d.mapCount, 3);
  EXPECT_EQ(d.mapSegment[1], 3);
  EXPECT_EQ(d.mapSegment[2], 9);
  EXPECT_EQ(d.mapSegment[3], 4);
  EXPECT_EQ(d.paramOrder1, 1);
  EXPECT_EQ(d.paramOrder2, 2);
  EXPECT_EQ(d.paramOrder3, 0);
  EXPECT_EQ(d.paramOrder4, 0);
  // Each group's first row is passed over; the other date's samples are not read; the last
  // profile, open when the data ends, is counted.
  struct Profile {
    std::vector<double> depth, t, o;
  };
  const Profile profiles[] = {{{0, 2, 5}, {20, 18, 10}, {9, 8, 6}},
                              {{1, 4}, {15, 11}, {7, 5}},
                              {{0.5, 1.7, 3.7}, {0, 0, 4}, {0, 0, 2}}};
  const char* stations[] = {"ST-A", "ST-B", "ST-C"};
  for (size_t k = 1; k <= 3; ++k) {
    const Profile& p = profiles[k - 1];
    ASSERT_EQ(d.profileDepthCount[k], static_cast<int>(p.depth.size())) << k;
    for (size_t n = 1; n <= p.depth.size(); ++n) {
      EXPECT_EQ(d.sampleStation(k, n), stations[k - 1]);
      EXPECT_EQ(d.sampleDepth(k, n), p.depth[n - 1]) << k << "," << n;
      EXPECT_EQ(d.sampleValue1(k, n), p.t[n - 1]) << k << "," << n;
      EXPECT_EQ(d.sampleValue2(k, n), p.o[n - 1]) << k << "," << n;
    }
  }
  EXPECT_EQ(d.profileDepthCount[4], 0);
  EXPECT_EQ(statuses, (std::vector<std::string>{"Opening user spreadsheet file: \r\r" + path,
                                                "Reading spreadsheet for Station 1   3 depths     Sta=ST-A",
                                                "Reading spreadsheet for Station 2   2 depths     Sta=ST-B",
                                                "Reading spreadsheet for Station 3   3 depths     Sta=ST-C",
                                                "Closing Excel"}));
}

INSTANTIATE_TEST_SUITE_P(Formats, FieldWorkbooks, ::testing::Values(".xlsx", ".xls"));

TEST(BuildIcReaderTest, AWorkbookWithoutTheSheetGivesError9WithTheWorksheetHint) {
  const BuildIcRead read = ReadBuildICFIle3(kData + "/nosheet.xlsx", kNCol);
  ASSERT_FALSE(read.report.ok());
  const std::string& message = read.report.Failure().message;
  EXPECT_TRUE(message.starts_with("Error 9 Subscript out of range")) << message;
  EXPECT_TRUE(message.ends_with("\r\rreading or using Excel buildic file: \r\r" + kData +
                                "/nosheet.xlsx\r\rYou may have neglected to name your worksheet 'BuildIC' in your "
                                "field data spreadsheet."))
      << message;
  const BuildIcRead missing = ReadBuildICFIle3(kData + "/no such.xlsx", kNCol);
  EXPECT_TRUE(missing.report.Failure().message.starts_with("Error 53 File not found\r\r"));
}

// A workbook of count stations on segments 2, 3, ..., each with a profile of two samples (the row
// before them opens the group).
BuildIcBook Stations(int count) {
  BuildIcBook book;
  int row = 14 + count;  // after the order row
  book.Set(row - 1, 5, 1.0);
  for (int k = 1; k <= count; ++k) {
    const std::string name = "S" + std::to_string(k);
    book.Station(k, name, 2 + (k - 1) % 8);
    for (int n = 0; n < 3; ++n) book.Sample(++row, name, BuildIcBook::kDay, n, 10 + k, 5);
  }
  return book;
}

TEST(BuildIcReaderTest, FiftyStationsAreReadWithoutAWordAndAFiftyFirstProfileEndsTheScan) {
  testing::TestFolder folder;
  // Fifty profiles, the last closed by the end of the data.
  Stations(50).Save(folder.File("fifty.xlsx"));
  const BuildIcRead fifty = ReadBuildICFIle3(folder.File("fifty.xlsx"), kNCol);
  ASSERT_TRUE(fifty.report.ok()) << fifty.report.Failure().message;
  EXPECT_TRUE(fifty.report.Notices().empty());
  EXPECT_EQ(fifty.data.mapCount, 50);
  EXPECT_EQ(fifty.data.profileDepthCount[50], 2);
  EXPECT_EQ(fifty.data.sampleValue1(50, 2), 60);

  // A 51st profile (of a station the list does not name) is the one too many.
  BuildIcBook more = Stations(50);
  const int row = 14 + 50 + 3 * 50;
  for (int n = 1; n <= 3; ++n) more.Sample(row + n, "S51", BuildIcBook::kDay, n, 99, 9);
  more.Save(folder.File("more.xlsx"));
  const BuildIcRead read = ReadBuildICFIle3(folder.File("more.xlsx"), kNCol);
  ASSERT_TRUE(read.report.ok());
  ASSERT_EQ(read.report.Notices().size(), 1u);
  EXPECT_EQ(read.report.Notices()[0].text,
            "Max of 50 stations exceeded!\r\rTry putting a blank line between stations in your BuildIC worksheet.");
  EXPECT_EQ(read.data.profileDepthCount[50], 2);

  // A 51st mapping row fails through the error path.
  Stations(51).Save(folder.File("fiftyone.xlsx"));
  const BuildIcRead tooMany = ReadBuildICFIle3(folder.File("fiftyone.xlsx"), kNCol);
  ASSERT_FALSE(tooMany.report.ok());
  EXPECT_TRUE(tooMany.report.Failure().message.starts_with("Error 9 Subscript out of range\r\rreading or using"));
}

TEST(BuildIcReaderTest, ASegmentOutsideTheActiveSegmentsStopsBuildIc) {
  testing::TestFolder folder;
  for (double segment : {double(kNCol), -2.0}) {
    BuildIcBook book = Stations(2);
    book.Station(2, "S2", segment);
    book.Save(folder.File("range.xlsx"));
    const BuildIcRead read = ReadBuildICFIle3(folder.File("range.xlsx"), kNCol);
    ASSERT_FALSE(read.report.ok()) << segment;
    EXPECT_EQ(read.report.Failure().message,
              "Segment number " + std::string(segment > 0 ? "11" : "-2") +
                  " mapped to field station in your BuildIC spreadsheet exceeds range of active segment numbers in "
                  "model.  \rCheck the field station mapping to model segments your BuildIC spreadsheet. \r\r"
                  "Aborting...");
  }
}

TEST(BuildIcReaderTest, EachReadStartsFromEmptyTables) {
  testing::TestFolder folder;
  Stations(3).Save(folder.File("three.xlsx"));
  BuildIcBook one = Stations(1);
  one.Set(10, 2, 41000.0);  // a profile date that no sample has
  one.Save(folder.File("one.xlsx"));
  const BuildIcRead first = ReadBuildICFIle3(folder.File("three.xlsx"), kNCol);
  ASSERT_EQ(first.data.profileDepthCount[3], 2);
  const BuildIcRead second = ReadBuildICFIle3(folder.File("one.xlsx"), kNCol);
  ASSERT_TRUE(second.report.ok());
  EXPECT_EQ(second.data.mapCount, 1);
  EXPECT_EQ(second.data.mapSegment[3], 0);
  for (size_t k = 1; k <= 3; ++k) EXPECT_EQ(second.data.profileDepthCount[k], 0) << k;
  EXPECT_EQ(second.data.sampleValue1(3, 1), 0);
}

TEST(BuildIcReaderTest, ARowOfNoStationTimeOrDepthEndsTheScanAndClosesTheProfile) {
  testing::TestFolder folder;
  BuildIcBook book = Stations(2);
  // After the second profile's first sample: the station and the date stay, so the group goes
  // on, and the station ("S2"), the time and the depth all read as 0.
  const int row = 14 + 2 + 3 + 3;
  book.Set(row, 3, 0.0);
  book.Set(row, 4, std::string("x"));
  book.Sample(row + 1, "S2", BuildIcBook::kDay, 7, 1, 1);
  book.Save(folder.File("zero.xlsx"));
  const BuildIcRead read = ReadBuildICFIle3(folder.File("zero.xlsx"), kNCol);
  ASSERT_TRUE(read.report.ok());
  EXPECT_EQ(read.data.profileDepthCount[2], 1);
  EXPECT_EQ(read.data.sampleDepth(2, 1), 1);
}

TEST(BuildIcReaderTest, TwoHundredSamplesFillAProfileAndTheNextEndsTheScan) {
  testing::TestFolder folder;
  BuildIcBook book = Stations(1);
  for (int n = 3; n <= 201; ++n) book.Sample(16 + n, "S1", BuildIcBook::kDay, n, 1, 1);
  book.Save(folder.File("deep.xlsx"));
  const BuildIcRead read = ReadBuildICFIle3(folder.File("deep.xlsx"), kNCol);
  ASSERT_EQ(read.report.Notices().size(), 1u);
  EXPECT_EQ(read.report.Notices()[0].text,
            "Max of 200 depths exceeded for a given profile!\r\rThis error may have been caused by previous errors.");
  EXPECT_EQ(read.data.profileDepthCount[1], 200);
  EXPECT_EQ(read.data.sampleDepth(1, 200), 200);
}

// Below one, or beyond the columns that are read of the sheet.
TEST(BuildIcReaderTest, AColumnNumberOutsideTheSheetFails) {
  for (const double column : {0.0, 257.0}) {
    testing::TestFolder folder;
    BuildIcBook book = Stations(1);
    book.Set(8, 2, column);  // parameter 3
    book.Save(folder.File("column.xlsx"));
    const BuildIcRead read = ReadBuildICFIle3(folder.File("column.xlsx"), kNCol);
    ASSERT_FALSE(read.report.ok()) << column;
    EXPECT_TRUE(read.report.Failure().message.starts_with("Error 1004 ")) << read.report.Failure().message;
  }
}

// The reader needs an .xls sheet's rows and no more, and refuses the rest at the cost of a
// workbook of only the rows it reads.
TEST(BuildIcReaderTest, ASmallWorkbookOfAMillionRowsCostsNoMoreThanTheRowsItNeeds) {
  testsupport::ExpectAMillionBareRowsCostWhatIsNeeded("BuildIC", 65'536, 10, [](const std::string& path, int rows, int) {
    const BuildIcRead read = ReadBuildICFIle3(path, kNCol);
    // Of the rows it can read, the numbers map too many stations and the texts name no column.
    const bool refused = !read.report.ok() && read.report.Failure().message.find(
                                                  "has a cell in row 65537, beyond the 65536 rows") != std::string::npos;
    return !read.report.ok() && refused == (rows > 65'536);
  });
}

}  // namespace
}  // namespace tez
