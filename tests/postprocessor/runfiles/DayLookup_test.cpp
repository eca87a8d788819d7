#include "postprocessor/runfiles/DayLookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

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
  const RunHandle run{0, 400, 1, 400 + 3 * 5 * 400};  // three blocks of five records
  EXPECT_EQ(OutputTimesOf(header, run, kPlotFileRun).interval, 2.5);
  EXPECT_EQ(OutputTimesOf(header, run, kCommandFileRun).interval, 0.25);
  EXPECT_EQ(OutputTimesOf(header, run, kPlotFileRun).first, 3);
  EXPECT_EQ(OutputTimesOf(header, run, kPlotFileRun).end, 30);
  EXPECT_EQ(OutputTimesOf(header, run, kPlotFileRun).outputsInFile, 3);
  // Without a file read there is no bound.
  EXPECT_EQ(OutputTimesOf(header, RunHandle{}, kPlotFileRun).outputsInFile, Times(0, 0, 0).outputsInFile);
  EXPECT_EQ(OutputTimesOf(header, run, kCommandFileRun).outputsInFile, Times(0, 0, 0).outputsInFile);
}

// Output days are sums of the interval, not products: with hourly output a day a quarter or a half
// interval from an output falls on the side the sums put it. The expected numbers are the rule
// worked through in double precision by a separate script: D + T + T + ... against the day.
TEST(DayLookupTest, OutputDaysAreFormedByAddingTheIntervalAgainAndAgain) {
  const OutputTimes hourly = Times(1, 10, 1.0 / 24);
  const std::pair<double, int64_t> records[] = {
      {2.0729166666666665, 0},  // a quarter interval after output 26 and before output 27
      {2.03125, 0},
      {2.09375, 27},
  };
  for (auto [day, expected] : records) EXPECT_EQ(RecordForDay(day, hourly), expected) << day;

  struct Nearest {
    double day;
    int64_t n;
    double outDay;
  } nearest[] = {
      {2.0625, 26, 2.0416666666666683},  // halfway between outputs 26 and 27
      {2.1041666666666665, 27, 2.083333333333335},
      {1.1875, 5, 1.166666666666667},
  };
  for (const Nearest& c : nearest) {
    const NearestDay found = NearestOutputDay(c.day, hourly);
    EXPECT_EQ(found.n, c.n) << c.day;
    EXPECT_EQ(found.outDay, c.outDay) << c.day;  // exact: the sum itself
  }
}

// A header whose end day lies far beyond its interval steps (a damaged last time, an interval of
// almost nothing) walks no further than the last output time its file holds.
TEST(DayLookupTest, WalksStopAtTheLastOutputTimeOfTheFile) {
  OutputTimes times = Times(1, 1e9, 1);
  times.outputsInFile = 2;
  EXPECT_EQ(RecordForDay(3.1, times), 3);  // the output just past the last is still tried
  EXPECT_EQ(RecordForDay(4, times), 0);
  EXPECT_EQ(RecordForDay(9e8, times), 0);
  EXPECT_EQ(NearestOutputDay(5e6, times).n, 2);
  EXPECT_EQ(NearestOutputDay(5e6, times).outDay, 2);

  OutputTimes tiny = Times(1, 1e9, 1e-12);
  tiny.outputsInFile = 1000;
  EXPECT_EQ(NearestOutputDay(5e6, tiny).n, 1000);
  EXPECT_EQ(RecordForDay(5e6, tiny), 0);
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
      {Times(0, 1e9, 1), 5e8 + 0.1, 500000001},  // a billion outputs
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
      {Times(1, 1e7, 1), 9e6 + 0.6, 9000001, 9000001},
      {Times(1, 1e9, 1), 2e7, 0, 1},  // a first output more than 9,999,999 days away is never taken
  };
  for (const Case& c : cases) {
    NearestDay nearest = NearestOutputDay(c.day, c.times);
    EXPECT_EQ(nearest.n, c.n) << c.day;
    EXPECT_EQ(nearest.outDay, c.outDay) << c.day;
  }
}

// The plain walk over the output days, one sum at a time: the answers the fast lookup must give.
NearestDay WalkedNearestDay(double day, const OutputTimes& t) {
  NearestDay result{0, t.first};
  if (day < t.first) return result;
  double best = 9999999, a = t.first;
  for (int64_t k = 1;; ++k) {
    const double distance = std::fabs(a - day);
    if (distance > best) return result;
    best = distance;
    result = {k, a};
    const double next = a + t.interval;
    if (next > t.end || k >= t.outputsInFile || next <= a) return result;
    a = next;
  }
}

TEST(DayLookupTest, NearestOutputDayGivesTheSumsOfTheWalkOverLongRuns) {
  // Intervals that round differently in every binary order of magnitude, first days on both sides
  // of a power of two, and days on, beside and midway between outputs, up to and past the end.
  const double intervals[] = {1.0 / 24, 0.1, 0.3, 3.0 / 7, 1, 0.03125, 1.0 / 3 + 1e-9};
  const double firsts[] = {0.5, 1, 123.456, 1023.99, 65536.1};
  for (double interval : intervals) {
    for (double first : firsts) {
      OutputTimes t{first, first + 20000 * interval, interval};
      if (first == 1) t.outputsInFile = 15000;
      for (double f : {0.0, 1.0, 2.5, 100.5, 4095.5, 4096.0, 14999.5, 17777.25, 19999.5, 20001.0, 30000.0}) {
        for (double nudge : {-1e-9, 0.0, 1e-9}) {
          const double day = first + f * interval + nudge;
          const NearestDay fast = NearestOutputDay(day, t), walked = WalkedNearestDay(day, t);
          ASSERT_EQ(fast.n, walked.n) << first << " + " << f << " x " << interval;
          ASSERT_EQ(fast.outDay, walked.outDay) << first << " + " << f << " x " << interval;
        }
      }
    }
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
