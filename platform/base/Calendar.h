#pragma once
// Calendar helpers: English month names and day serials counted as the stored files count them
// (day 0 is 30 December 1899).
#include <optional>
#include <string>
#include <string_view>

namespace base {

struct CivilDate {
  int year = 1900, month = 1, day = 1;
  bool operator==(const CivilDate&) const = default;
};

std::string MonthName(int month);       // "January" .. "December"; "" outside 1..12
std::string MonthAbbrev(int month);     // "Jan" .. "Dec"
// 1..12 for a full or three-letter name in any case ("march", "MAR"), else 0.
int MonthFromName(std::string_view name);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);
// Serial day of a date; month and day outside their ranges carry over as a date serial does.
long DaySerial(int year, int month, int day);
CivilDate DateFromSerial(long serial);
// Day of the year, 1 on 1 January.
int DayOfYear(const CivilDate& date);

// A date typed in the programs' short date form, month first: "m/d/yy" or "m/d/yyyy", blanks
// allowed around each part. The digits of the year decide its reading, not the characters: one or
// two digits fall in 1930..2029 ("3/5/ 90" is 5 March 1990), three or four stand as written and
// must lie in 100..9999. nullopt for anything else or a day the month does not have.
std::optional<CivilDate> ParseDate(std::string_view text);

}  // namespace base
