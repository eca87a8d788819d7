#pragma once
// The LCD road's second half: a station file of monthly blocks (month line, name line, the
// station's hourly lines of that month, in the older LCD or the quality-controlled layout) becomes
// a W2 or RQUAL met file.
#include <string>
#include <string_view>

#include "metdata/builder/MetFileWriter.h"

namespace wendlor {

// The station name without double quotes and commas, "/" made "-" and blanks ".", trimmed.
std::string CleanLcdStationName(std::string_view name);

// The files of a conversion: "met.NCDC." + cleaned name + "." + year, and the every-hour files
// "met.NCDC." + the last six characters of the station code + "." + the year's last two digits.
MetFileNames LcdFileNames(const std::string& outputFolder, const std::string& cleanedName, const std::string& year,
                          std::string_view staCode);

// Converts the station file. The names come from its first month and name lines; a first line that
// is not a month line or an unknown format word is refused (InputPastEnd for a file with no line).
// Lines whose wind speed is not a number are dropped and told in one warning, with their count and
// the first one's line; data that end before the last day of the year are told in another.
base::Result<BuildOutcome, BuildErrorKind> ConvertLcdFile(const std::string& stationFile, std::string_view staCode,
                                                          const BuildSettings& settings);

}  // namespace wendlor
