#pragma once
// The time-zone list and the country time-zone table that the research edition loads at start.
#include <string>

#include "metdata/finder/Notice.h"
#include "platform/base/Array1.h"
#include "platform/base/Result.h"

namespace wendlor {

inline constexpr int kTimeZoneCount = 30;
inline constexpr int kCountryTimeZoneCount = 246;
inline constexpr const char* kCountryTimeZoneFile = "countries.timezones.txt";

// The 30 zone texts: hours east of Greenwich, blanks, zone name.
base::Array1<std::string> FillTimeZoneList();

struct CountryTimeZones {
  base::Array1<std::string> tzCountryName, tzCountryOffset, tzCountryZoneFlag;
  int tzCountryCount = 0;
};

enum class TimeZoneError { NotFound, Unreadable };

// Reads the first 246 lines of the file by fixed columns. A missing file gives NotFound with
// "File not found:" and the path; a shorter file keeps its rows and gives a warning.
base::Result<Loaded<CountryTimeZones>, TimeZoneError> LoadCountryTimeZones(const std::string& programFolder);

// The label text of no time shift.
inline constexpr const char* kNoZoneAdjustment = "None";
// The hours of a zone text: the text before its first blank, as a number.
double ZoneHours(const std::string& zoneText);
// The time-shift label of a zone text: "GMT" and the text before its first blank ("GMT-3.5").
std::string ZoneAdjustment(const std::string& zoneText);
// The hours of a country table offset "GMT+05:30": the sign and hours after the first three
// characters, and the last two characters as minutes of the same sign (5.5).
double CountryOffsetHours(const std::string& offsetText);

// The automatic time shift of an ISHD station: the zone of its country row flagged "same", else
// the zone whose name matches the country details or whose hours are the longitude's.
struct TimeOffsetChoice {
  int listIndex = -1;                    // 0-based entry of the zone list to select; -1 none
  std::string zoneAdjustment = kNoZoneAdjustment;
  std::string checkText;                 // "(accurate)", "(check it)" or ""
};
// row: the ISHD list row, its longitude third from the end; details: the country details shown
// for it. When no zone fits (an offset outside the list, a longitude of 180 degrees) the choice
// is no shift with "(check it)", so the user picks one.
TimeOffsetChoice ChooseTimeOffset(const std::string& row, const std::string& details,
                                  const CountryTimeZones& countryZones, const base::Array1<std::string>& timeZoneList);

}  // namespace wendlor
