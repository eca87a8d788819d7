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

}  // namespace wendlor
