/*
 * Checks the arithmetic and text handling behind the time dialog without opening a form.
 * BuildOutputTimes fills a TimeDialogState with a one-based list of days, and the lookups tested
 * after it, by tolerance or by typed text, return indexes into that list. The state's date base
 * decides whether a typed date is counted from the start date or read as a plain number. The key
 * filter and the texts for dates and days need no state.
 */
#include "postprocessor/dialogs/TimeDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vesk {
namespace {

std::vector<double> Times(const TimeDialogState& state) {
  std::vector<double> times;
  for (int32_t i = 1; i <= state.outputTimeCount; ++i) times.push_back(state.outputTimes[i]);
  return times;
}

TEST(BuildOutputTimes, SixHourlyRunWithQuarterStepSlack) {
  TimeDialogState state;
  const double step = 0.25;
  BuildOutputTimes(state, 60, 61, step, step / 4);
  EXPECT_EQ(Times(state), (std::vector<double>{60, 60.25, 60.5, 60.75, 61}));
  // The final day may pass the last day by up to a quarter step.
  BuildOutputTimes(state, 60, 60.95, step, step / 4);
  // The limit is 60.95 + 0.0625 = 61.0125, so 61 is still listed; from 60.9 it is 60.9625 and the
  // list ends at 60.75.
  EXPECT_EQ(state.outputTimeCount, 5);
  BuildOutputTimes(state, 60, 60.9, step, step / 4);
  EXPECT_EQ(state.outputTimeCount, 4);
}

TEST(BuildOutputTimes, DaysNearAWholeNumberSnapToIt) {
  TimeDialogState state;
  BuildOutputTimes(state, 1, 2.05, 0.1, 0);  // ten additions of 0.1 miss 2 by a rounding error
  ASSERT_GE(state.outputTimeCount, 11);
  EXPECT_EQ(state.outputTimes[11], 2.0);
}

TEST(BuildOutputTimes, ZeroNegativeOrTinyIntervalStaysBoundedAndNeverEmpty) {
  struct Case { double step; int32_t count; };
  // Adding 1e-300 to 60 gives 60 again in a double, so such a step could never reach the last day
  // and counts as no step.
  for (const Case c : {Case{0, 1}, Case{-1, 1}, Case{std::nan(""), 1}, Case{1e-300, 1}}) {
    TimeDialogState state;
    BuildOutputTimes(state, 60, 90, c.step, c.step / 4);
    EXPECT_EQ(state.outputTimeCount, c.count) << c.step;
    EXPECT_EQ(state.outputTimes[1], 60);
  }
  TimeDialogState state;
  BuildOutputTimes(state, 0, 1e6, 1e-6, 0);  // 1e12 days asked for
  EXPECT_EQ(state.outputTimeCount, kMaxOutputTimes);
  EXPECT_EQ(state.outputTimes.Upper(), static_cast<size_t>(kMaxOutputTimes));
}

TEST(PreselectTimeIndex, ClosestWithinToleranceElseFirst) {
  TimeDialogState state;
  BuildOutputTimes(state, 60, 61, 0.25, 0.0625);
  EXPECT_EQ(PreselectTimeIndex(state, 60.3, 0.0625), 2);
  // The nearest time, 60.5, is 0.1 away and outside the tolerance, while 60.3 above is only 0.05
  // from 60.25.
  EXPECT_EQ(PreselectTimeIndex(state, 60.4, 0.0625), 1);
  EXPECT_EQ(PreselectTimeIndex(state, 61, 0.0625), 5);
}

TEST(FindTypedTime, NumbersPickTheNearestDayFirstOnTies) {
  TimeDialogState state;
  BuildOutputTimes(state, 1, 2, 0.5, 0);
  struct Case { const char* text; int32_t index; };
  // The list is 1, 1.5, 2: 1.25 lies midway and takes the earlier entry, and "12/5" reads as 12,
  // nearest to the last one.
  for (const Case c : {Case{"1.25", 1}, Case{"1.3", 2}, Case{"", 1}, Case{"7", 3},
                       Case{"12/5", 3}, Case{"abc", 1}}) {
    EXPECT_EQ(FindTypedTime(state, c.text), c.index) << c.text;
  }
  EXPECT_EQ(FindTypedTime(state, "5000000"), std::nullopt);  // beyond the search's reach
}

TEST(FindTypedTime, DatesCountDaysFromTheStartDate) {
  TimeDialogState state;
  BuildOutputTimes(state, 1, 30, 1, 0.25);
  state.timeDialogValue = 1;
  state.timeDialogStartDate = {1998, 1, 1};
  EXPECT_EQ(FindTypedTime(state, "01/05/98"), 5);
  EXPECT_EQ(FindTypedTime(state, "1/5/1998"), 5);
  EXPECT_EQ(FindTypedTime(state, "12/31/97"), std::nullopt);
  EXPECT_EQ(FindTypedTime(state, "02/30/98"), 2);  // not a date: read as the number 2
  // Without a date base a date reads as the number before its first "/".
  state.timeDialogValue = kNoDateBase;
  EXPECT_EQ(FindTypedTime(state, "01/05/98"), 1);
  // A base of 0 turns date reading off as well: 3 is the number before the slash, whereas March 5
  // lies 63 days after the start, far beyond the list.
  state.timeDialogValue = 0;
  EXPECT_EQ(FindTypedTime(state, "03/05/98"), 3);
}

TEST(IsTimeKey, OnlyDigitsPointSlashAndBackspace) {
  for (int key : {int('0'), int('9'), int('.'), int('/'), 8}) EXPECT_TRUE(IsTimeKey(key)) << key;
  for (int key : {int('a'), int('-'), int(','), int(' '), 13}) EXPECT_FALSE(IsTimeKey(key)) << key;
}

TEST(DayToDateText, DateAndWholeHourOfAModelDay) {
  const base::CivilDate start{1998, 1, 1};
  EXPECT_EQ(DayToDateText(60, start, 60), "01/01/98 00:00");
  EXPECT_EQ(DayToDateText(60, start, 60.25), "01/01/98 06:00");
  EXPECT_EQ(DayToDateText(60, start, 91.5), "02/01/98 12:00");
  // The start date stands for midnight of the whole day in the base, so 60.5 counts from 60 and
  // day 61 is one full day later.
  EXPECT_EQ(DayToDateText(60.5, start, 61), "01/02/98 00:00");
  EXPECT_EQ(DayToDateText(60, start, 59.75), "12/31/97 18:00");
  EXPECT_EQ(DayToDateText(1, {1999, 12, 31}, 2.3), "01/01/00 07:00");
}

TEST(TimeText, FivePlacesAndAlwaysThePoint) {
  EXPECT_EQ(TimeText(120), "120.");
  EXPECT_EQ(TimeText(120.5), "120.5");
  EXPECT_EQ(TimeText(60.123456), "60.12346");
}

}  // namespace
}  // namespace vesk
