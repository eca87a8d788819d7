/*
 * Checks the daily water balance from its parts up to the finished table. Small builders make
 * 1-based volume tables, stamped input series and daily series; the tests put them through the
 * volume interpolation, the reduction of hourly or daily rows to days, and the table that joins
 * gauge, outflow and level days into printed lines. The interpolation is tried first by itself
 * because the table turns levels into volumes with the same kind of elevation table. Failures are
 * compared by box, number or message, since these make up what a stopped run reports.
 */
#include "interface/backcalc/WaterBalance.h"

#include <gtest/gtest.h>

#include "platform/base/Calendar.h"

namespace tez {
namespace {

// Entries stand in the order given, and the tests give them from the highest elevation down. The
// arrays count from 1, so i is raised before it is used.
VolumeTable Table(std::initializer_list<std::pair<double, double>> entries) {
  VolumeTable table;
  table.tableCount = static_cast<int>(entries.size());
  table.tableElevation.Resize(entries.size());
  table.tableVolume.Resize(entries.size());
  int i = 0;
  for (const auto& [e, v] : entries) {
    ++i;
    table.tableElevation[i] = e;
    table.tableVolume[i] = v;
  }
  return table;
}

// count values from the stamp at the given hour of 1 January 2001, step hours apart.
InputSeries Series(int count, int firstHour, int step = 1) {
  // Each value is its own ordinal, so a mean or a picked value tells which rows were used: rows 1
  // to 24 average 12.5. A step of 24 makes daily rows, and any other step than 1 or 24 an interval
  // that is refused.
  InputSeries s;
  s.seriesCount = count;
  s.seriesTime.Resize(count);
  s.seriesValue.Resize(count);
  const double day0 = static_cast<double>(base::DaySerial(2001, 1, 1));
  for (int i = 1; i <= count; ++i) {
    // Stored as a workbook stores an hour: a fraction a little off the exact one.
    s.seriesTime[i] = day0 + (firstHour + (i - 1) * step) / 24.0 + 1e-9;
    s.seriesValue[i] = i;
  }
  return s;
}

// Dates are built with one digit for the day, so a list may hold at most nine values.
DailySeries Days(std::initializer_list<double> values) {
  DailySeries d;
  for (double v : values) {
    ++d.dayCount;
    d.dayValue.Resize(d.dayCount);
    d.dayDate.Resize(d.dayCount);
    d.dayValue[d.dayCount] = v;
    d.dayDate[d.dayCount] = "01/0" + std::to_string(d.dayCount) + "/2001";
  }
  return d;
}

TEST(InterpolateVolumeTest, StraightLinesInsideAndThroughTheEndPairsOutside) {
  // Elevations in m and volumes in Mm3; the expected volumes worked by hand on the three lines.
  const VolumeTable table = Table({{110, 30}, {105, 20}, {100, 12}});
  // Above 105 m the slope is 2 Mm3 per metre and below it 1.6, so 112 gives 30 + 2 x 2 = 34 and 99
  // gives 12 - 1.6 = 10.4. At 90 the lower line would reach 12 - 16 = -4, and the expected volume
  // is held at 0.
  const std::pair<double, double> cases[] = {{112, 34},  {110, 30}, {107.5, 25}, {105, 20},
                                             {102, 15.2}, {100, 12}, {99, 10.4},  {90, 0}};
  for (const auto& [e, v] : cases) {
    BackCalcResult<double> volume = InterpolateVolume(e, table);
    ASSERT_TRUE(volume.ok()) << e;
    EXPECT_NEAR(volume.value(), v, 1e-12) << e;
  }
}

TEST(InterpolateVolumeTest, EqualElevationsAtAnEndInUseAreADivisionByZero) {
  // Both end pairs have equal elevations: 111 needs the first pair and 99 the last, so each
  // divides by zero. 105 lies between the inner entries at 110 and 100, and the equal pairs at the
  // ends do it no harm.
  const VolumeTable table = Table({{110, 30}, {110, 20}, {100, 12}, {100, 11}});
  for (double e : {111.0, 99.0}) {
    BackCalcResult<double> volume = InterpolateVolume(e, table);
    ASSERT_FALSE(volume.ok()) << e;
    EXPECT_EQ(volume.error().kind.box, StopBox::Numbered);
    EXPECT_EQ(volume.error().kind.error, ErrDivisionByZero());
    EXPECT_EQ(volume.error().message, "Error 11 Division by zero");
  }
  EXPECT_TRUE(InterpolateVolume(105, table).ok());
}

TEST(DailyReductionTest, HourlyFlowsBecomeDailyMeansDatedByTheirTwentyThirdHour) {
  // The 24th value of a day is stamped 0:00 of the next day, so dating the mean by it would put
  // the first day on 2 January; the 23rd stamp is still within the day.
  BackCalcResult<DailySeries> days = DailyReduction(Series(48, 1), SeriesSheet::Igage);
  ASSERT_TRUE(days.ok()) << days.error().message;
  ASSERT_EQ(days->dayCount, 2);
  EXPECT_DOUBLE_EQ(days->dayValue[1], 12.5);  // mean of 1..24
  EXPECT_DOUBLE_EQ(days->dayValue[2], 36.5);  // mean of 25..48
  // Hours 1:00 to 24:00 of 1 January, the last stamp being 0:00 of the 2nd.
  EXPECT_EQ(days->dayDate[1], "01/01/2001");
  EXPECT_EQ(days->dayDate[2], "01/02/2001");
}

TEST(DailyReductionTest, HourlyLevelsKeepTheirMidnights) {
  // Levels run from midnight to midnight, so two whole days need 2 x 24 + 1 = 49 values. Values 1,
  // 25 and 49 are the ones stamped 0:00, and they are taken without averaging.
  BackCalcResult<DailySeries> days = DailyReduction(Series(49, 0), SeriesSheet::Elevation);
  ASSERT_TRUE(days.ok()) << days.error().message;
  ASSERT_EQ(days->dayCount, 3);
  EXPECT_EQ(days->dayValue[1], 1);
  EXPECT_EQ(days->dayValue[2], 25);
  EXPECT_EQ(days->dayValue[3], 49);
  EXPECT_EQ(days->dayDate[3], "01/03/2001");
}

TEST(DailyReductionTest, DailyRowsAreTakenAsTheyStandWhateverTheirHour) {
  // Stamps at 7:00, one day apart: the start hour that hourly flows must keep is not asked of
  // daily rows.
  BackCalcResult<DailySeries> days = DailyReduction(Series(3, 7, 24), SeriesSheet::Outflow);
  ASSERT_TRUE(days.ok());
  ASSERT_EQ(days->dayCount, 3);
  EXPECT_EQ(days->dayValue[3], 3);
  EXPECT_EQ(days->dayDate[2], "01/02/2001");
}

TEST(DailyReductionTest, SeriesThatDoNotFillWholeDaysAreRefusedWithTheirWorksheetsMessage) {
  // The messages are compared whole, with the carriage returns between their paragraphs and the
  // count that was read.
  const std::string igageCount =
      "Error... Igage(t) must begin on hour 1:00 and end on midnite (hour 0:00) with no missing hrs in between.\r\r"
      "#values read =47 which is not divisible by 24.\r\r"
      "If beginning and ending times are okay, but #values read appears incorrect, you need to delete all lines below "
      "your data in the IGage(t) worksheet.";
  const std::string levelCount =
      "Error... H(t) must begin on hour 0:00 and end on hour 0:00 (midnite) with no missing hrs in between\r\r"
      "#values read =48 which is not divisible by 24.\r\r"
      "If beginning and ending times are okay, but #values read appears incorrect, you need to delete all lines below "
      "your data in the H(t) worksheet.";
  // Each case breaks one rule at a time where it can. The 48 flows two hours apart have a full
  // count and begin on hour 1, so the interval alone refuses them; 48 hourly levels from hour 0
  // are one short of the 49 that two days need.
  struct Case {
    InputSeries series;
    SeriesSheet sheet;
    std::string message;
  } cases[] = {
      {Series(47, 1), SeriesSheet::Igage, igageCount},
      {Series(48, 0), SeriesSheet::Igage, "Error... Igage(t) must start on hour 1:00"},
      {Series(48, 0), SeriesSheet::Outflow, "Error... O(t) must start on hour 1:00"},
      {Series(48, 0), SeriesSheet::Elevation, levelCount},
      {Series(49, 1), SeriesSheet::Elevation, "Error... H(t) must start on hour 0:00 (midnite)"},
      {Series(48, 1, 2), SeriesSheet::Igage, "IG(t) interval must be 1 hour or 1 day."},
      {Series(48, 1, 2), SeriesSheet::Outflow, "O(t) interval must be 1 hour or 1 day."},
      {Series(48, 0, 48), SeriesSheet::Elevation, "H(t) interval must be 1 hour or 1 day."},
  };
  for (const Case& c : cases) {
    BackCalcResult<DailySeries> days = DailyReduction(c.series, c.sheet);
    ASSERT_FALSE(days.ok()) << c.message;
    EXPECT_EQ(days.error().kind.box, StopBox::Warning);
    EXPECT_EQ(days.error().message, c.message);
  }
  // One value has no second stamp from which an interval could be measured, and the result is
  // error 9 in place of a worksheet's message.
  BackCalcResult<DailySeries> one = DailyReduction(Series(1, 1), SeriesSheet::Igage);
  ASSERT_FALSE(one.ok());
  EXPECT_EQ(one.error().kind.error.number, 9);
}

TEST(DailyReductionTest, TimesAreRoundedToTheSecondBeforeTheirHourIsTaken) {
  // 1e-7 of a day is about 0.009 seconds, which rounding to the second removes, while 1 / 86400 is
  // a full second and must survive it. The rounding also carries over midnight, so the date moves
  // on together with the hour.
  const double day0 = static_cast<double>(base::DaySerial(2001, 1, 1));
  EXPECT_EQ(HourOfTime(day0 + 1.0 / 24 - 1e-7), 1);  // 0:59:59.99 shows as 1:00
  EXPECT_EQ(HourOfTime(day0 + 1.0 - 1e-7), 0);
  EXPECT_EQ(DateOfTime(day0 + 1.0 - 1e-7), "01/02/2001");
  EXPECT_EQ(HourOfTime(day0 + 1.0 / 24 - 1.0 / 86400), 0);  // a whole second before stays 0:59:59
}

TEST(WaterBalanceTableTest, AFallOfAQuarterMillionCubicMetresOverADay) {
  // V = 10 + 2 (e - 100): 101.25 m holds 12.5 Mm3 and 101.125 m 12.25 Mm3.
  const VolumeTable table = Table({{110, 30}, {100, 10}});
  // The outflow series is a named variable because the table writes each day's total inflow back
  // into it, which the last check of this test reads unrounded.
  DailySeries outflow = Days({20});
  BackCalcResult<std::vector<std::string>> lines =
      WaterBalanceTable(Days({15}), outflow, Days({101.25, 101.125}), table);
  ASSERT_TRUE(lines.ok());
  // A heading, the start line with the first level, then one line for each gauge day. One day of
  // balance therefore needs two levels, its start and its end.
  ASSERT_EQ(lines->size(), 3u);
  EXPECT_EQ(lines->at(0).size(), 169u);
  // The start line's date and level in columns 57 and 71.
  EXPECT_EQ(lines->at(1), std::string(56, ' ') + "01/01/2001    101.250");
  // 20 + (-250000 / 86400) = 17.10648..., less the gauge's 15.
  const std::string expected = "01/01/2001    15.000        01/01/2001    20.000        01/02/2001    101.125       "
                               "12.5000       12.2500       01/01/2001    -250000.000   17.106        2.106";
  EXPECT_EQ(lines->at(2), expected);
  // Each field starts a zone of 14 columns, after a blank.
  for (size_t column : {15, 29, 43, 57, 71, 85, 99, 113, 127, 141, 155}) {
    // Columns count from 1 and the string from 0, so column - 1 is the field's first character and
    // column - 2 the blank before it.
    EXPECT_NE(expected[column - 1], ' ') << column;
    EXPECT_EQ(expected[column - 2], ' ') << column;
  }
  EXPECT_NEAR(outflow.totalInflow[1], 20 - 250000.0 / 86400, 1e-12);
}

TEST(WaterBalanceTableTest, TooFewOutflowOrLevelDaysAreError9) {
  const VolumeTable table = Table({{110, 30}, {100, 10}});
  // Two gauge days need two outflows and three levels. The first call lacks an outflow and the
  // second a level, with the other series long enough, so each shortage is met by itself.
  DailySeries oneDay = Days({20}), twoDays = Days({20, 21});
  EXPECT_EQ(WaterBalanceTable(Days({1, 2}), oneDay, Days({101, 102, 103}), table).error().kind.error.number, 9);
  EXPECT_EQ(WaterBalanceTable(Days({1, 2}), twoDays, Days({101, 102}), table).error().kind.error.number, 9);
}

TEST(WaterBalanceTableTest, ValuesRoundHalfAwayFromZeroAndAZeroHasNoSign) {
  const VolumeTable table = Table({{110, 30}, {100, 10}});
  DailySeries outflow = Days({-0.0004});
  // The equal levels add no storage change. The gauge's 2.0005 must print as 2.001, and the
  // outflow's -0.0004 rounds to zero and must print without a minus; the blank after 0.000 shows
  // that the field ends there.
  BackCalcResult<std::vector<std::string>> lines = WaterBalanceTable(Days({2.0005}), outflow, Days({100, 100}), table);
  ASSERT_TRUE(lines.ok());
  EXPECT_EQ(lines->at(2).substr(14, 5), "2.001");
  EXPECT_EQ(lines->at(2).substr(42, 6), "0.000 ");
}

}  // namespace
}  // namespace tez
