/*
 * Checks reading a hydrograph file into a list of day and value points, and finding the axis
 * ranges of that list. The file name decides between two forms: fixed columns with the day given
 * as a number, and tokens with calendar dates that are turned into model days from the start date.
 * In fixed columns a blank or short line ends the list, while in the token form such a line is
 * merely skipped. RangesOf then works on the points alone, whichever form they came from. Failures
 * come back as an error naming the path.
 */
#include "postprocessor/portfolio/HydrographFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/TextFile.h"
#include "tests/postprocessor/portfolio/TempFolder.h"
#include "tests/support/CostOf.h"

namespace vesk {
namespace {

const base::CivilDate kStart{1998, 1, 1};  // model day 1

// A failed read is reported here but does not stop the test: the caller gets an empty series.
// Callers therefore assert the number of points before they index them.
HydrographSeries Read(const std::string& path) {
  auto read = ReadHydrographFile(path, kStart, 1);
  EXPECT_TRUE(read.ok()) << path;
  return read.ok() ? read.value() : HydrographSeries{};
}

TEST(HydrographFileTest, RealModelInflowTemperatureFileWithCrLfEnds) {
  const HydrographSeries series = Read(std::string(TEST_DATA_DIR) + "/ce-qual-w2/tin_br1.npt");
  EXPECT_FALSE(series.tokenForm);
  // The title matches without a trailing carriage return, although the file's lines end in CR LF.
  EXPECT_EQ(series.firstLine, "1980 DeGray Reservoir branch 1 inflow temperature");
  ASSERT_EQ(series.points.size(), 365u);
  EXPECT_DOUBLE_EQ(series.points.front().day, 2);
  EXPECT_DOUBLE_EQ(series.points.front().value, 6.8);
  EXPECT_DOUBLE_EQ(series.points.back().day, 366);
  EXPECT_DOUBLE_EQ(series.points.back().value, 5.5);
  // The last value is 5.5 and the first 6.8, so the extremes 1.5 and 30.9 can only come from a
  // pass over the whole list.
  const auto ranges = RangesOf(series.points);
  ASSERT_TRUE(ranges);
  // The extremes found in the file with awk over columns 9-16.
  EXPECT_DOUBLE_EQ(ranges->minDay, 2);
  EXPECT_DOUBLE_EQ(ranges->maxDay, 366);
  EXPECT_DOUBLE_EQ(ranges->minValue, 1.5);
  EXPECT_DOUBLE_EQ(ranges->maxValue, 30.9);
}

// In the first case columns 9-16 hold "   12.50", so the value is 12.5 and the remaining 9s are
// ignored. "   2.000" is 8 characters long and has no value field, so it ends the list. A field
// that is there but holds no number, such as "   gauge", still makes a point, with value 0.
TEST(HydrographFileTest, FixedColumnRecordsAndWhereTheListEnds) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::string body;  // after the three head lines
    std::vector<HydrographPoint> points;
  };
  const std::vector<Case> cases = {
      {"the value field is columns 9-16 only", "   5.000   12.5099999\r\n", {{5, 12.5}}},
      {"a blank line after the head ends it", "   \r\n   6.000    1.00\r\n", {}},
      {"a blank line in the middle ends it", "   1.000    1.00\n\n   3.000    3.00\n", {{1, 1}}},
      {"a line under 9 characters ends it", "   1.000    1.00\n   2.000\n   3.000    3.00\n", {{1, 1}}},
      {"no number reads 0", "   1.000   gauge\n", {{1, 0}}},
      {"a last line without its end counts", "   7.500    2.25", {{7.5, 2.25}}},
  };
  for (const Case& c : cases) {
    // The .npt name selects fixed columns, and the three head lines are added here so that each
    // body begins at the first record.
    const std::string path = folder.Write("flow.npt", "title\r\nhead 2\r\nhead 3\r\n" + c.body);
    const HydrographSeries series = Read(path);
    ASSERT_EQ(series.points.size(), c.points.size()) << c.name;
    for (size_t k = 0; k < c.points.size(); ++k) {
      EXPECT_DOUBLE_EQ(series.points[k].day, c.points[k].day) << c.name;
      EXPECT_DOUBLE_EQ(series.points[k].value, c.points[k].value) << c.name;
    }
  }
}

TEST(HydrographFileTest, TheNameChoosesTheForm) {
  // The letter case of ".txt" does not matter, and it need not be the last extension:
  // "flow.Txt.npt" is in token form. The "text" in a folder name does not count.
  for (const char* name : {"flow.txt", "FLOW.TXT", "flow.Txt.npt"}) EXPECT_TRUE(IsTokenHydrographFile(name)) << name;
  for (const char* name : {"flow.npt", "flow.csv", "text/flow.npt"}) EXPECT_FALSE(IsTokenHydrographFile(name)) << name;
  // A .csv file is read in fixed columns: its commas are not separators.
  TempFolder folder;
  const HydrographSeries csv = Read(folder.Write("flow.csv", "a\nb\nc\n   3.000   40.00\n"));
  ASSERT_EQ(csv.points.size(), 1u);
  EXPECT_DOUBLE_EQ(csv.points[0].value, 40);
}

// The first line is ignored, the next two give the titles, and records follow as month/day, year
// and value, parted by blanks, tabs or commas. Left out are the value -9999, the impossible date
// 13/45, the 1899 date and the lines with too few tokens. The last line counts although "x" is no
// number: its value is 0, and 1 February 1999 is day 365 + 31 + 1 = 397.
TEST(HydrographFileTest, TokenFormTitlesDatesAndSkippedLines) {
  TempFolder folder;
  const std::string path = folder.Write("FLOW.TXT",
                                        "ignored\r\n"
                                        "Inflow at the dam\r\n"
                                        "Flow (m^3/s) and ^3\r\n"
                                        "01/15 1998 12.5\r\n"
                                        "\t12/31,1998\t5\r\n"
                                        "01/01 1999 6\r\n"
                                        "01/02 1999 -9999\r\n"
                                        "13/45 1999 3\r\n"
                                        "12/30 1899 4\r\n"
                                        "02/01\r\n"
                                        "\r\n"
                                        "2/1 1999 x\r\n");
  const HydrographSeries series = Read(path);
  EXPECT_TRUE(series.tokenForm);
  EXPECT_EQ(series.title, "Inflow at the dam");
  // Only the first ^3 becomes the superscript, the single byte B3 of Latin-1; the second stays as
  // typed.
  EXPECT_EQ(series.yTitle, "Flow (m\xB3/s) and ^3");
  // Days count from 1 January 1998 as day 1; 12/31 to 01/01 is one day.
  const std::vector<HydrographPoint> expected = {{15, 12.5}, {365, 5}, {366, 6}, {397, 0}};
  ASSERT_EQ(series.points.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_DOUBLE_EQ(series.points[k].day, expected[k].day) << k;
    EXPECT_DOUBLE_EQ(series.points[k].value, expected[k].value) << k;
  }
}

TEST(HydrographFileTest, WithoutSuperscriptMarkTheTitleStays) {
  EXPECT_EQ(WithSuperscriptThree("Temperature (C)"), "Temperature (C)");
  EXPECT_EQ(WithSuperscriptThree("Flow (ft^3/s)"), "Flow (ft\xB3/s)");
}

// A single point has no extent, so the day range is widened by 20 (40 to 60) and the value range
// by 100 (7 to 107). The maxima do not go below 0: days -3 and -1 give a maximum of 0, not -1.
TEST(HydrographFileTest, RangesWidenAFlatListAndKeepZeroMaxima) {
  const auto one = RangesOf({{40, 7}});
  ASSERT_TRUE(one);
  EXPECT_DOUBLE_EQ(one->minDay, 40);
  EXPECT_DOUBLE_EQ(one->maxDay, 60);
  EXPECT_DOUBLE_EQ(one->minValue, 7);
  EXPECT_DOUBLE_EQ(one->maxValue, 107);
  const auto negative = RangesOf({{-3, -5}, {-1, -2}});
  ASSERT_TRUE(negative);
  EXPECT_DOUBLE_EQ(negative->maxDay, 0);
  EXPECT_DOUBLE_EQ(negative->maxValue, 0);
  EXPECT_DOUBLE_EQ(negative->minValue, -5);
  EXPECT_FALSE(RangesOf({})) << "an empty list has no range, not 1E10..0";
}

// Both forms must give up once a line passes the limit instead of first loading it whole. The
// bounds on time and memory show this: 64 MB at the peak is far less than the 255 MB file.
TEST(HydrographFileTest, AFileOfOneEndlessLineIsRefusedHavingReadLittle) {
  TempFolder folder;
  for (const char* name : {"flow.npt", "flow.txt"}) {
    SCOPED_TRACE(name);
    // 255 MB of one line, sparse: no disk space taken.
    const std::string path = folder.Write(name, "x");
    std::filesystem::resize_file(path, uintmax_t(255) << 20);
    const testsupport::Cost cost = testsupport::CostOf([&] {
      const auto read = ReadHydrographFile(path, kStart, 1);
      // The lambda gives true only for a failed read with exactly this message, which names the
      // line, the limit and the path.
      return !read && read.error().message == "The hydrograph file cannot be read: Line 1 is longer than the " +
                                                  std::to_string(base::kLineLimit) +
                                                  " characters a line may have: " + path;
    });
    EXPECT_TRUE(cost.finished);
    EXPECT_LT(cost.cpuSeconds, 1.0);
    EXPECT_LT(cost.peakBytes, int64_t(64) << 20);
  }
}

TEST(HydrographFileTest, MissingFileIsAnErrorNamingIt) {
  const auto read = ReadHydrographFile("/nonexistent/flow.npt", kStart, 1);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().kind, HydrographError::CannotRead);
  // The path is also kept apart from the message, in its own field of the error.
  EXPECT_EQ(read.error().where, "/nonexistent/flow.npt");
}

}  // namespace
}  // namespace vesk
