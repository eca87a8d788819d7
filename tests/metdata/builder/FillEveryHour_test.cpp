/*
 * Runs the every-hour fill on small met files in a temporary folder and compares the resulting
 * lines as text. Observation lines come from the program's own line writers, are put under a head,
 * filled by one shared helper and read back with the head cut off. The number of observations left
 * out stays in the fixture and belongs to the latest successful fill, so a test must look at it
 * before filling again. Failing input goes to the fill directly, because the helper reports a
 * failed fill as a test failure.
 */
#include "metdata/builder/FillEveryHour.h"

#include <gtest/gtest.h>

#include "metdata/builder/MetCalendar.h"
#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "tests/metdata/finder/TempFolder.h"

namespace wendlor {
namespace {

const MetTables kTables = BuildMetTables();

// An intermediate W2 line whose air temperature and wind direction vary; the rest is constant.
std::string W2At(double day, double air, double direction = 4.712) {
  // The order is day, air temperature, dew point, wind speed, wind direction, cloud,
  // precipitation. Expected lines use this writer too, so the 1.0417 given here matches the hour
  // computed as 1 + 1/24.
  return W2DataLine({day, air, 5, 2, direction, 3, -99}).value();
}
std::string RqualAt(double day, double pressure) {
  return RqualIntermediateLine({day, 0.5, 10, 5, pressure, 2, 100, 0}, MetBuilder::Iswo).value();
}

class FillEveryHourTest : public ::testing::Test {
 protected:
  // Fills the observations (after the W2 head) and returns the data lines written.
  std::vector<std::string> FillW2(const std::vector<std::string>& observations, long* count = nullptr) {
    std::vector<std::string> lines = {"ISWO test YEAR=95", "", kW2ColumnHead};
    lines.insert(lines.end(), observations.begin(), observations.end());
    return Run(lines, "met.everyhr.npt", MetModel::W2, 3, count);
  }
  std::vector<std::string> FillRqual(const std::vector<std::string>& observations, bool head = true) {
    std::vector<std::string> lines = head ? MetHeadLines(MetModel::Rqual, "ISHD test") : std::vector<std::string>{"x"};
    lines.insert(lines.end(), observations.begin(), observations.end());
    // The observations carry a day number but no year; the 95 in the output name supplies the year
    // of stamps such as 950101.
    return Run(lines, "met.GMT-5hr.95.rim", MetModel::Rqual, head ? 6 : 1, nullptr);
  }
  // A failed fill returns no lines and leaves count and leftOut as they were. The head lines must
  // come back unchanged before they are cut off.
  std::vector<std::string> Run(const std::vector<std::string>& lines, const std::string& name, MetModel mode,
                               size_t headLines, long* count) {
    std::string in = folder.Write("met.tmp", lines);
    auto filled = FillEveryHour(in, folder.File(name), mode, kTables.cumulativeDays);
    EXPECT_TRUE(filled) << (filled ? "" : filled.error().message);
    if (!filled) return {};
    if (count) *count = filled->count;
    leftOut = filled->leftOut;
    auto out = base::ReadLines(folder.File(name));
    EXPECT_TRUE(out);
    for (size_t k = 0; k < headLines; ++k) EXPECT_EQ(out.value()[k], lines[k]);
    return {out.value().begin() + static_cast<long>(headLines), out.value().end()};
  }
  TempFolder folder;
  long leftOut = 0;
};

TEST_F(FillEveryHourTest, HoursBetweenTwoObservationsAreInterpolated) {
  long count = 0;
  auto lines = FillW2({W2At(1.0, 10), W2At(1.125, 13)}, &count);
  // The days are 0.125 * 24 = 3 hours apart, so the air warms 1 degree an hour. The count is one
  // lower than the number of lines written.
  EXPECT_EQ(lines, (std::vector<std::string>{W2At(1.0, 10), W2At(1.0417, 11), W2At(1.0833, 12), W2At(1.125, 13)}));
  EXPECT_EQ(count, 3);
}

// From 00:20 to 03:00 are 160 minutes. 01:00 comes after 40 of them, 10 + 3 * 0.25 = 10.750, and
// 02:00 after 100, 10 + 3 * 0.625 = 11.875.
TEST_F(FillEveryHourTest, EachWholeHourIsWrittenOnce) {
  // 00:20 lies off the hour: the first line is 01:00, a quarter of the way to the next observation.
  EXPECT_EQ(FillW2({W2At(1.0139, 10), W2At(1.125, 13)}),
            (std::vector<std::string>{W2At(1.0417, 10.750), W2At(1.0833, 11.875), W2At(1.125, 13)}));
  // 1.2083 lies just before 05:00, which the next interval writes.
  auto lines = FillW2({W2At(1.0, 0), W2At(1.2083, 5), W2At(1.25, 6)});
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("  1.2083"); }),
            1);
  // The hours 00:00 to 06:00 make seven; a second line for 05:00 would make eight.
  EXPECT_EQ(lines.size(), 7u);
}

TEST_F(FillEveryHourTest, SameDaysGiveNoLineBetweenThemAndEarlierOnesAreLeftOut) {
  // Of two observations on the same day, the first writes the line and the second starts the next
  // interval: 10 stands at 1.0, then the values climb from 20 to 50 in steps of 10.
  EXPECT_EQ(FillW2({W2At(1.0, 10), W2At(1.0, 20), W2At(1.125, 50)}),
            (std::vector<std::string>{W2At(1.0, 10), W2At(1.0417, 30), W2At(1.0833, 40), W2At(1.125, 50)}));
  EXPECT_EQ(leftOut, 0);
  // An earlier observation would have the next interval fill its hours again.
  EXPECT_EQ(FillW2({W2At(1.125, 10), W2At(1.0, 20), W2At(1.25, 40)}),
            (std::vector<std::string>{W2At(1.125, 10), W2At(1.1667, 20), W2At(1.2083, 30), W2At(1.25, 40)}));
  EXPECT_EQ(leftOut, 1);
}

TEST_F(FillEveryHourTest, ObservationsOutOfTimeOrderDoNotRefillTheYear) {
  // The first and the last hour of a year in turn: the year's hours once, not once for each pair.
  std::vector<std::string> observations;
  // From the second round on, 1.0 lies before the 366.0 above it and is left out, 19 times in all;
  // a repeated 366.0 adds no line.
  for (int k = 0; k < 20; ++k) {
    observations.push_back(W2At(1.0, 0));
    observations.push_back(W2At(366.0, 0));
  }
  long count = 0;
  const auto lines = FillW2(observations, &count);
  EXPECT_EQ(count, 365 * 24);
  EXPECT_EQ(lines.size(), 365u * 24 + 1);
  EXPECT_EQ(leftOut, 19);
  EXPECT_EQ(LeftOutWarning(leftOut),
            "19 observations were left out of the every-hour file: each lies before the observation above it.");
}

TEST_F(FillEveryHourTest, AThreeDayGapIsFilledHourByHour) {
  long count = 0;
  auto lines = FillW2({W2At(1.0, 0), W2At(4.0, 72)}, &count);
  EXPECT_EQ(count, 72);
  ASSERT_EQ(lines.size(), 73u);
  // Index 36 is 36 hours after day 1.0, halfway up the climb from 0 to 72.
  EXPECT_EQ(lines[36], W2At(2.5, 36));
}

// Day 0.7917 is 19:00 on the day before the year begins. W2 writes that observation itself but not
// the hours 20:00 to 23:00 after it.
TEST_F(FillEveryHourTest, W2WritesNoHourBeforeTheFirstDayButRqualDoes) {
  auto days = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.substr(0, 8));
    return out;
  };
  EXPECT_EQ(days(FillW2({W2At(0.7917, 0), W2At(1.0417, 0)})),
            (std::vector<std::string>{"  0.7917", "  1.0000", "  1.0417"}));
  EXPECT_EQ(days(FillRqual({RqualAt(0.7917, 1000), RqualAt(1.0417, 1000)})),
            (std::vector<std::string>{"94123119", "94123120", "94123121", "94123122", "94123123", "950101 0",
                                      "950101 1"}));
}

// A plain mean of 6.108 and 0.175 would be about 3.14, due south. From 6.0 to 1.0 the short way is
// 1.283 forward, and half of it passes the full turn of 6.283 to end near 0.359. A full turn is
// expected as 0.000.
TEST_F(FillEveryHourTest, WindDirectionTurnsTheShortWayRound) {
  struct Case { double from, to; const char* halfway; };
  // 350 then 10 degrees passes north; 10 then 350 too; 90 then 180 stays a plain mean.
  for (Case c : {Case{6.108, 0.175, "   0.000"}, Case{0.175, 6.108, "   0.000"}, Case{1.571, 3.142, "   2.357"},
                 Case{6.0, 1.0, "   0.359"}}) {
    auto lines = FillW2({W2At(1.0, 0, c.from), W2At(1.0833, 0, c.to)});
    ASSERT_EQ(lines.size(), 2u);  // 02:00 lies just after 1.0833
    // Fields are eight characters wide, so the fifth one, the wind direction, starts at offset 32.
    EXPECT_EQ(lines[1].substr(32, 8), c.halfway) << c.from << " to " << c.to;
  }
}

TEST_F(FillEveryHourTest, AMissingPressureStaysMissing) {
  // Averaging with the marker would give (1013 - 999) / 2 = 7 at 01:00, a figure that looks like
  // data, so the marker itself has to be written.
  auto lines = FillRqual({RqualAt(1.0, 1013), RqualAt(1.0833, -999), RqualAt(1.1667, 1001)});
  ASSERT_EQ(lines.size(), 5u);
  std::vector<std::string> pressures;
  for (const auto& l : lines) pressures.push_back(l.substr(32, 8));
  EXPECT_EQ(pressures, (std::vector<std::string>{"  1013.0", "  -999.0", "  -999.0", "  -999.0", "  1001.0"}));
}

TEST_F(FillEveryHourTest, AnRqualFileWithoutItsHeadKeepsOnlyItsFirstLine) {
  auto lines = FillRqual({RqualAt(1.0, 1000), RqualAt(1.0417, 1002)}, false);
  EXPECT_EQ(lines, (std::vector<std::string>{"950101 0   0.500  10.000   5.000  1000.0   2.000   100.0            0.00",
                                             "950101 1   0.500  10.000   5.000  1002.0   2.000   100.0            0.00"}));
}

TEST_F(FillEveryHourTest, AFailedFillLeavesTheOldResultAndSaysWhere) {
  std::string out = folder.Write("met.everyhr.npt", {"an earlier build"});
  struct Case { std::vector<std::string> lines; const char* begins; const char* lastLine; };
  // The message quotes the column head as the last record even when a good observation follows it,
  // and quotes nothing when the input ends before that head.
  const Case cases[] = {
      {{"t", "", kW2ColumnHead, W2At(1, 0), "  1.0417   x.000"}, "Error 13 Type mismatch", kW2ColumnHead.c_str()},
      {{"t", ""}, "Error 62 Input past end of file", ""},
      {{"t", "", kW2ColumnHead, W2At(1, 0), "  1.0417   1.000"}, "Error 62 Input past end of file",
       kW2ColumnHead.c_str()},
  };
  for (const Case& c : cases) {
    std::string in = folder.Write("met.tmp", c.lines);
    auto filled = FillEveryHour(in, out, MetModel::W2, kTables.cumulativeDays);
    ASSERT_FALSE(filled);
    EXPECT_EQ(filled.error().kind, BuildErrorKind::FillFailed);
    EXPECT_EQ(filled.error().message, std::string(c.begins) + "\r\rin file:\r\r" + in +
                                          "\r\rlast record read before error (NextLin) =" + c.lastLine);
    // The old text must survive the failure, so the result may be replaced only after the fill has
    // succeeded.
    EXPECT_EQ(base::ReadLines(out).value(), std::vector<std::string>{"an earlier build"});
  }
  auto missing = FillEveryHour(folder.File("none.tmp"), out, MetModel::W2, kTables.cumulativeDays);
  ASSERT_FALSE(missing);
  EXPECT_TRUE(missing.error().message.starts_with("Error 53 File not found\r\rin file:"));
}

}  // namespace
}  // namespace wendlor
