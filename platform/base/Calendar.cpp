/*
 * Converts between calendar dates and day serials, and reads month names and typed dates. Both
 * directions pass through a day count from 1970 and shift it by kSerialEpoch, so DaySerial and
 * DateFromSerial undo each other for valid dates.
 */
#include "platform/base/Calendar.h"

#include <vector>

#include "platform/base/Text.h"

namespace base {

namespace {

const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
long DaysFromCivil(long y, int m, int d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // Rounds down for negative years too, where plain division would round towards zero.
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  // The days before a month counted from March: April is 1 and gives 155 / 5 = 31.
  long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 days lie between 1 March of year 0 and 1 January 1970.
  return era * 146097 + doe - 719468;
}

const long kSerialEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

std::string MonthName(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : ""; }

std::string MonthAbbrev(int month) { return MonthName(month).substr(0, 3); }

int MonthFromName(std::string_view name) {
  std::string trimmed = Trim(name);
  for (int m = 1; m <= 12; ++m)
    if (EqualsNoCase(trimmed, kMonths[m - 1]) || EqualsNoCase(trimmed, MonthAbbrev(m))) return m;
  return 0;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) { return day >= 1 && day <= DaysInMonth(year, month); }

long DaySerial(int year, int month, int day) {
  long y = year;
  long m0 = month - 1;
  // Month 13 becomes January of the next year, month 0 December of the year before. The day is
  // added last, so day 0 is the previous month's last day.
  y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
  int m = static_cast<int>(((m0 % 12) + 12) % 12) + 1;
  return DaysFromCivil(y, m, 1) + (day - 1) - kSerialEpoch;
}

CivilDate DateFromSerial(long serial) {
  long z = serial + kSerialEpoch + 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  // Takes out the leap days passed so far, so that dividing by 365 gives the year within the era,
  // 0 to 399.
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long y = yoe + era * 400;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(y + (m <= 2)), m, d};
}

int DayOfYear(const CivilDate& date) {
  return static_cast<int>(DaySerial(date.year, date.month, date.day) - DaySerial(date.year, 1, 1) + 1);
}

std::optional<CivilDate> ParseDate(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '/');
  if (parts.size() != 3) return std::nullopt;
  int values[3] = {0, 0, 0};
  size_t digits[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const std::string part = Trim(parts[static_cast<size_t>(i)]);
    if (part.empty() || part.size() > 4) return std::nullopt;
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      values[i] = values[i] * 10 + (c - '0');
    }
    digits[i] = part.size();
  }
  int year = values[2];
  // The digit count decides: "05" is 2005, but "005" is refused.
  if (digits[2] <= 2) {
    year += year < 30 ? 2000 : 1900;
  } else if (year < 100) {
    return std::nullopt;
  }
  if (!IsValidDate(year, values[0], values[1])) return std::nullopt;
  return CivilDate{year, values[0], values[1]};
}

}  // namespace base
