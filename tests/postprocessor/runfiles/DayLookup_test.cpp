#include "postprocessor/runfiles/DayLookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {
namespace {

OutputTimes Times(double first, double end, double interval) { return {first, end, interval}; }

TEST(DayLookupTest, OutputTimesOfASlotsRun) {
  RunHeader header;
  header.runTimes[kFirstDayColumn] = 3;
  header.runTimes[kEndDayColumn] = 30;
  header.runTimes[kIntervalDaysColumn] = 2;
  header.runTimes[kIntervalHoursColumn] = 12;
  header.runTimes[kCommandRunIntervalColumn] = 0.25;
  EXPECT_EQ(OutputTimesOf(header, kPlotFileRun).interval, 2.5);
  EXPECT_EQ(OutputTimesOf(header, kCommandFileRun).interval, 0.25);
  EXPECT_EQ(OutputTimesOf(header, kPlotFileRun).first, 3);
  EXPECT_EQ(OutputTimesOf(header, kPlotFileRun).end, 30);
}

TEST(DayLookupTest, RecordForDayMatchesWithinAQuarterInterval) {
  struct Case {
    OutputTimes times;
    double day;
    int64_t expected;
  } cases[] = {
      {Times(1, 10, 1), 3.2, 3},
      {Times(1, 10, 1), 3.25, 0},  // exactly a quarter away does not match
      {Times(1, 10, 1), 2.75, 0},
      {Times(1, 10, 1), 1, 1},
      {Times(1, 10, 1), 10.1, 10},
      {Times(1, 10, 1), 11.1, 11},  // the output just past the end is still tried
      {Times(1, 10, 1), 12, 0},
      {Times(1, 10, 1), 0.7, 0},
      {Times(1, 10, 0.5), 1.6, 2},    // half-day interval: tolerance 0.125
      {Times(1, 10, 0.5), 1.625, 0},
      {Times(0, 1e9, 1), 5e8 + 0.1, 500000001},  // a billion outputs: no walk from the start
      {Times(1, 1e30, 1), 5, 5},
      {Times(1, 1e30, 1), 5.5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RecordForDay(c.day, c.times), c.expected) << c.day << " in " << c.times.first << ".." << c.times.end;
}

TEST(DayLookupTest, NearestOutputDayTakesTheLaterOfEquallyNearDays) {
  struct Case {
    OutputTimes times;
    double day;
    int64_t n;
    double outDay;
  } cases[] = {
      {Times(1, 9, 2), 4, 3, 5},
      {Times(1, 9, 2), 5.9, 3, 5},
      {Times(1, 9, 2), 6, 4, 7},
      {Times(1, 9, 2), 0.5, 0, 1},
      {Times(1, 9, 2), 50, 5, 9},
      {Times(1, 10, 2), 50, 5, 9},  // the last output day that does not pass the end
      {Times(1, 9, 2), 1, 1, 1},
      {Times(1, 1e7, 1), 9e6 + 0.6, 9000001, 9000001},  // no walk from the start
      {Times(1, 1e9, 1), 2e7, 0, 1},  // a first output more than 9,999,999 days away is never taken
  };
  for (const Case& c : cases) {
    NearestDay nearest = NearestOutputDay(c.day, c.times);
    EXPECT_EQ(nearest.n, c.n) << c.day;
    EXPECT_EQ(nearest.outDay, c.outDay) << c.day;
  }
}

TEST(DayLookupTest, NearestOutputDayFromTextReadsTheNumberAndClampsToTheFirstDay) {
  struct Case {
    std::string text;
    double outDay;
    std::string textAfter;
  } cases[] = {
      {"  7.6abc", 8, " 7.6"},
      {"x", 1, " 0"},
      {"12", 1, " 12"},  // beyond the end gives the first day
      {"1 0", 10, " 10"},
      {"0.5", 1, " .5"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(NearestOutputDayFromText(text, Times(1, 10, 1)), c.outDay) << c.text;
    EXPECT_EQ(text, c.textAfter);
  }
}

// A run whose interval is zero, negative or not a number has one output time, its first day.
TEST(DayLookupTest, RunWithoutAPositiveIntervalHasOneOutputTime) {
  for (double interval : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(interval);
    const OutputTimes times = Times(4, 20, interval);
    EXPECT_EQ(RecordForDay(4, times), 1);
    EXPECT_EQ(RecordForDay(5, times), 0);
    EXPECT_EQ(NearestOutputDay(15, times).n, 1);
    EXPECT_EQ(NearestOutputDay(15, times).outDay, 4);
    EXPECT_EQ(NearestOutputDay(3, times).n, 0);
    std::string text = "12";
    EXPECT_EQ(NearestOutputDayFromText(text, times), 4);
  }
}

}  // namespace
}  // namespace vesk
