#pragma once
// The met files' calendar: the tables each build starts from, the Julian day of an observation and
// the date stamp of an RQUAL line. Every year divisible by 4 is a leap year, as in the files.
#include <optional>
#include <string>

#include "platform/base/Array1.h"

namespace wendlor {

// The tables and constants a build hands to the calendar and radiation helpers, 1 to 12.
struct MetTables {
  base::Array1<int> monthLengths{12}, cumulativeDays{12};
  base::Array1<double> equationOfTime{12};  // hours added to the clock time for the solar time
  double lossFraction = 0.06, factor = 0.1314;
};
MetTables BuildMetTables();

// Julian day of the met files: 1 January 00:00 is 1.0. month lies in 1 to 12 (the builds refuse
// any other as a subscript out of range).
double GetDay(int year, int month, double day, double hour, double minute, const base::Array1<int>& cumulativeDays);
// The days of month (1 to 12) in year, as the met calendar counts them.
int MonthDays(int year, int month, const base::Array1<int>& cumulativeDays);
// The warning shown for a day outside 0 to 367, which the build then uses as it stands.
std::optional<std::string> GetDayRangeMessage(double julianDay);

struct DayStamp {
  std::string stamp;     // "YYMMDD"
  std::string hourText;  // the hour, no leading zero
};
// The year two digits stand for: below 40 in 2000 on, else in 1900 on.
int StampFullYear(const std::string& twoDigitYear);
// The stamp of a Julian day already formatted "##0.0000", in the year the two digits name. A day before 1 January or after 31 December is dated in the
// year before or after, so a time shift across the turn of the year keeps true dates.
DayStamp DayToStamp(const std::string& twoDigitYear, const std::string& dayText,
                    const base::Array1<int>& cumulativeDays);

}  // namespace wendlor
