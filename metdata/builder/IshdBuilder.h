#pragma once
// The ISHD build once the station's archive is unpacked: the hourly records of one year, moved by
// the time-zone shift, checked, converted and written as a W2 or RQUAL met file.
#include <string>
#include <string_view>

#include "metdata/builder/MetFileWriter.h"
#include "metdata/builder/SourceLines.h"

namespace wendlor {

// Where the fields of a record lie.
struct IshdColumns {
  SourceColumn year, month, day, hour, minute, windDirection, windSpeed, skyCover, temperature, dewPoint,
      pressure, precip;
  // The older layout moves the last four fields 15 columns right in records of 1978.
  bool shifts1978 = false;
  bool operator==(const IshdColumns&) const = default;
};
// The columns of the older layout.
IshdColumns StandardIshdColumns();
// The columns of a file with this head line: a head line that labels every field read places each
// field so that it ends where its label ends, keeping its width (the converter of today adds
// weather columns before the temperature); any other head line, or labels in the older places,
// give the older layout.
IshdColumns IshdColumnsFromHeadLine(std::string_view headLine);

// The time-zone label of the window ("None", or "GMT" and the shift in hours).
struct ZoneShift {
  bool none = true;
  std::string text;  // the label without its "GMT"
  double hours = 0;
};
ZoneShift ReadZoneAdjustment(std::string_view label);
// The question asked before a shifted build.
std::string ZoneShiftQuestion(const ZoneShift& shift);
// The box that shows the head line as read.
std::string HeadLineMessage(const std::string& headLine);

// "ISHD " + station text + " YEAR=" + year + " time offset=GMT" + shift + "hr".
std::string IshdTitle(std::string_view stationRow, const std::string& year, double shiftHours);

// The head line, the first of lines; InputPastEnd when there is none. Errors name sourceName (the
// archive and its entry).
base::Result<std::string, BuildErrorKind> ReadIshdHeadLine(SourceLines& lines, const std::string& sourceName);

// Reads the records after headLine to the end of lines; only those of year are written and
// counted. A value field that does not hold a number stops the build (TypeMismatch), as does a
// month outside 1 to 12; the error names sourceName, the line and the field.
base::Result<BuildOutcome, BuildErrorKind> ConvertIshdFile(SourceLines& lines, std::string_view headLine,
                                                           const std::string& sourceName, const std::string& year,
                                                           double shiftHours, const std::string& title,
                                                           const MetFileNames& names, const BuildSettings& settings);

}  // namespace wendlor
