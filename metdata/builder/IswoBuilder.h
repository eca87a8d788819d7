#pragma once
// The ISWO build once the station-year file is unpacked: its fixed-column hourly records, checked,
// converted and written as a W2 or RQUAL met file.
#include <string>
#include <string_view>

#include "metdata/builder/MetFileWriter.h"

namespace wendlor {

// "ISWO " + the station text of the list row + " YEAR=" + the last two characters of the file name.
std::string IswoTitle(std::string_view stationRow, const std::string& unpackedPath);

// Reads every line of the unpacked file as a record. A field that does not hold a number stops the
// build (TypeMismatch), as does a month outside 1 to 12 (SubscriptOutOfRange); the error names
// sourceName (the file the user chose), the line and the field.
base::Result<BuildOutcome, BuildErrorKind> ConvertIswoFile(const std::string& unpackedPath,
                                                           const std::string& sourceName, const std::string& title,
                                                           const MetFileNames& names, const BuildSettings& settings);

}  // namespace wendlor
