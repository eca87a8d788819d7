/*
 * Checks the calendar functions: month names, day serials, leap years and the reading of typed
 * dates. Serials are tested in both directions, so DaySerial and DateFromSerial have to stay
 * inverses of each other. Typed dates run through a table in which nullopt marks a text that must
 * be refused.
 */
#include "platform/base/Calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(Calendar, MonthNames) {
  EXPECT_EQ(base::MonthName(1), "January");
  EXPECT_EQ(base::MonthAbbrev(9), "Sep");
  EXPECT_EQ(base::MonthName(13), "");
  // Letter case is ignored, but a text that is no known name gives 0, which is no month number.
  EXPECT_EQ(base::MonthFromName("march"), 3);
  EXPECT_EQ(base::MonthFromName("DEC"), 12);
  EXPECT_EQ(base::MonthFromName(" Sept "), 0);
  EXPECT_EQ(base::MonthFromName("xyz"), 0);
}

// Day 0 is 30 December 1899, so 1 January 1900 is day 2.
TEST(Calendar, SerialsCountFromTheEndOf1899) {
  EXPECT_EQ(base::DaySerial(1899, 12, 30), 0);
  EXPECT_EQ(base::DaySerial(1900, 1, 1), 2);
  EXPECT_EQ(base::DaySerial(1980, 1, 1), 29221);
  EXPECT_EQ(base::DaySerial(2000, 3, 1), 36586);
  // Months and days outside their ranges carry over.
  EXPECT_EQ(base::DaySerial(1980, 13, 1), base::DaySerial(1981, 1, 1));
  // Day 0 of March is the last day of February, the 29th in the leap year 1980.
  EXPECT_EQ(base::DaySerial(1980, 3, 0), base::DaySerial(1980, 2, 29));
  EXPECT_EQ(base::DaySerial(1980, 0, 1), base::DaySerial(1979, 12, 1));
  // The round trip includes a date before day 0: -5 is 25 December 1899.
  for (long s : {0L, 29221L, 36586L, 60000L, -5L}) {
    auto d = base::DateFromSerial(s);
    EXPECT_EQ(base::DaySerial(d.year, d.month, d.day), s);
  }
  EXPECT_EQ(base::DateFromSerial(29221), (base::CivilDate{1980, 1, 1}));
}

TEST(Calendar, LeapYearsAndDayOfYear) {
  EXPECT_TRUE(base::IsLeapYear(2000));
  // A century year is a leap year only when 400 divides it, so 1900 is not one and 2000 is.
  EXPECT_FALSE(base::IsLeapYear(1900));
  EXPECT_TRUE(base::IsLeapYear(1980));
  EXPECT_EQ(base::DaysInMonth(1980, 2), 29);
  EXPECT_FALSE(base::IsValidDate(1981, 2, 29));
  EXPECT_EQ(base::DayOfYear({1980, 12, 31}), 366);
  // 31 + 28 + 1 = 60 in a common year.
  EXPECT_EQ(base::DayOfYear({1981, 3, 1}), 60);
}

// One or two digits get a century: 29 becomes 2029 and 30 becomes 1930. Four digits are taken as
// they stand, so 0100 is the year 100, while three or five are refused in the cases here.
TEST(Calendar, TypedDatesReadMonthFirstAndTheYearByItsDigits) {
  struct Case {
    const char* text;
    std::optional<base::CivilDate> date;
  };
  const Case cases[] = {
      {"3/5/90", base::CivilDate{1990, 3, 5}},
      {"3/5/ 90", base::CivilDate{1990, 3, 5}},  // a blank is not a digit of the year
      {" 03 / 05 / 1990 ", base::CivilDate{1990, 3, 5}},
      {"12/31/29", base::CivilDate{2029, 12, 31}},
      {"1/1/30", base::CivilDate{1930, 1, 1}},
      {"1/1/5", base::CivilDate{2005, 1, 1}},
      {"2/29/2000", base::CivilDate{2000, 2, 29}},
      {"1/1/0100", base::CivilDate{100, 1, 1}},
      {"1/1/090", std::nullopt},  // a year written out before the calendar's first
      {"2/29/1900", std::nullopt},
      {"13/1/90", std::nullopt},
      {"0/1/90", std::nullopt},
      {"3/5", std::nullopt},
      {"3/5/90/1", std::nullopt},
      {"3//90", std::nullopt},
      {"3/5/19901", std::nullopt},
      {"3/x/90", std::nullopt},
      {"-3/5/90", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(base::ParseDate(c.text), c.date) << '"' << c.text << '"';
}

}  // namespace
