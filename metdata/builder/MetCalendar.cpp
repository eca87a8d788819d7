/*
 * Converts calendar dates to day-of-year numbers and back. The helpers take a cumulative-days
 * table laid out for a common year and add the leap day themselves, so the one table from
 * BuildMetTables serves every year. GetDay goes forward from date to day number; DayToStamp goes
 * back, first moving the day into the year that really holds it and then searching the month.
 */
#include "metdata/builder/MetCalendar.h"

#include <algorithm>
#include <cmath>

#include "metdata/builder/MetFormats.h"
#include "metdata/finder/FinderText.h"
#include "platform/base/Numbers.h"

namespace wendlor {

namespace {

bool IsMetLeapYear(int year) { return year % 4 == 0; }

// Days from 1 January to the end of month m (0 for m = 0) in the given year.
int EndOfMonth(int m, bool leap, const base::Array1<int>& cumulativeDays) {
  if (m <= 0) return 0;
  // The table holds a common year, so the leap day joins from February on: the end of month 2 is
  // 59, or 60 in a leap year.
  return cumulativeDays[static_cast<size_t>(m)] + (leap && m >= 2 ? 1 : 0);
}

}  // namespace

MetTables BuildMetTables() {
  MetTables t;
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const double equation[] = {-0.13, -0.23, -0.16, -0.02, 0.06, 0.00, -0.09, -0.08, 0.06, 0.22, 0.25, 0.10};
  // The literals count from 0 and the tables from 1, hence m - 1. The running sum gives 31, 59, 90
  // and so on up to 365.
  for (size_t m = 1; m <= 12; ++m) {
    t.monthLengths[m] = lengths[m - 1];
    t.cumulativeDays[m] = (m == 1 ? 0 : t.cumulativeDays[m - 1]) + lengths[m - 1];
    t.equationOfTime[m] = equation[m - 1];
  }
  return t;
}

double GetDay(int year, int month, double day, double hour, double minute, const base::Array1<int>& cumulativeDays) {
  double start = month > 1 ? cumulativeDays[static_cast<size_t>(month - 1)] : 0;
  // 1 March 2004 at 12:00 gives 59 + 1 + 1 + 0.5 = 61.5. January and February dates lie before the
  // leap day's end and take no correction.
  if (month > 2 && IsMetLeapYear(year)) start += 1;
  return start + day + hour / 24 + minute / 1440;
}

int MonthDays(int year, int month, const base::Array1<int>& cumulativeDays) {
  const bool leap = IsMetLeapYear(year);
  // The leap day cancels out in every month but February, where only the first term has it: 60 -
  // 31 = 29.
  return EndOfMonth(month, leap, cumulativeDays) - EndOfMonth(month - 1, leap, cumulativeDays);
}

std::optional<std::string> GetDayRangeMessage(double julianDay) {
  if (julianDay >= 0 && julianDay <= 367) return std::nullopt;
  return "GetDay:  Error... day = " + JoinedNumber(julianDay) + " is out of range 0-366" + msgBreak +
         "Continuing...";
}

int StampFullYear(const std::string& twoDigitYear) {
  int32_t yy = 0;
  base::ReadInt32(twoDigitYear, yy);  // two characters always hold an integer's number
  return yy < 40 ? 2000 + yy : 1900 + yy;
}

DayStamp DayToStamp(const std::string& twoDigitYear, const std::string& dayText,
                    const base::Array1<int>& cumulativeDays) {
  int year = StampFullYear(twoDigitYear);
  double day = base::ReadNumber(dayText);
  // Far beyond any shift of a year: such a day is garbage, and walking the years to it would not end soon.
  constexpr double kFarthestDay = 100000;
  double n = std::floor(std::clamp(day, -kFarthestDay, kFarthestDay));
  // The day text has four decimals, so an hour comes back slightly off: 5:00 is 0.2083, times 24
  // is 4.9992, which truncation would turn into 4.
  int hour = static_cast<int>(std::lround((day - n) * 24));
  // Days outside the year belong to its neighbours.
  int dayNumber = static_cast<int>(n);
  // Day 0 of 2001 becomes day 366 of 2000, which is 31 December. The year must step back first,
  // since its length is what is added.
  while (dayNumber <= 0) {
    --year;
    dayNumber += EndOfMonth(12, IsMetLeapYear(year), cumulativeDays);
  }
  while (dayNumber > EndOfMonth(12, IsMetLeapYear(year), cumulativeDays)) {
    dayNumber -= EndOfMonth(12, IsMetLeapYear(year), cumulativeDays);
    ++year;
  }
  bool leap = IsMetLeapYear(year);
  int month = 1;
  while (month < 12 && dayNumber > EndOfMonth(month, leap, cumulativeDays)) ++month;
  int dayOfMonth = dayNumber - EndOfMonth(month - 1, leap, cumulativeDays);
  return {base::FormatPattern(year % 100, "00") + base::FormatPattern(month, "00") +
              base::FormatPattern(dayOfMonth, "00"),
          base::FormatPattern(hour, "##0")};
}

}  // namespace wendlor
