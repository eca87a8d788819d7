#pragma once
// The met input files of CE-QUAL-W2 (".npt") and RQUAL (".rim"): head lines, data lines, the
// intermediate file that the every-hour fill reads, the file names and the skipped-records report.
#include <string>
#include <string_view>
#include <vector>

#include "metdata/builder/BuildError.h"
#include "platform/base/Result.h"

namespace wendlor {

enum class MetModel { W2, Rqual };
// The builder a file comes from: the RQUAL intermediate file's pressure and solar radiation have
// two decimals from the ISWO and ISHD builders, one from the LCD builder.
enum class MetBuilder { Iswo, Ishd, Lcd };

inline const std::string kW2ColumnHead = "     Day  Tair_C  Tdew_C   W_m/s   W_rad     CLD       Precip_mm";
inline const std::string kRqualColumnHead =
    "YYMMDDHH   Cloud  Tair_C  Tdew_C Pres_mb   W_mps Skcm2hr       Precip_mm";

// The head lines of the layout: W2 the title, an empty line and the column head; RQUAL its six.
std::vector<std::string> MetHeadLines(MetModel model, const std::string& title);

// One W2 line's values: Julian day, deg C, m/s, radians, tenths, mm (-99 when the source has none).
struct W2Values {
  double day = 0, airTemp = 0, dewPoint = 0, windSpeed = 0, windDirection = 0, cloud = 0, precip = 0;
};
// One RQUAL line's values: cloud as a fraction, pressure in mb, solar radiation.
struct RqualValues {
  double day = 0, cloud = 0, airTemp = 0, dewPoint = 0, pressure = 0, windSpeed = 0, solar = 0, precip = 0;
};

// The data lines: each value formatted by its column's pattern and right-aligned in its width; a
// value that does not fit is refused with its message.
// The 64-character W2 data line (also the W2 intermediate line).
base::Result<std::string, BuildErrorKind> W2DataLine(const W2Values& v);
// A line of the RQUAL intermediate file: Julian day first, pressure and radiation in the builder's
// pattern.
base::Result<std::string, BuildErrorKind> RqualIntermediateLine(const RqualValues& v, MetBuilder builder);
// The 72-character RQUAL data line under the stamp "YYMMDD" and its hour text.
base::Result<std::string, BuildErrorKind> RqualDataLine(const std::string& stamp, const std::string& hourText,
                                                        const RqualValues& v);

// The text of a result-list row up to its third tab, the tabs before it made blanks: ID, name and
// country as the list shows them.
std::string StationText(std::string_view row);
// The last n characters of text (all of it when shorter).
std::string LastChars(std::string_view text, size_t n);
// A number as the program joins it into a text: shortest form, "-5", "5.5", "0", "-0.2083...".
std::string JoinedNumber(double value);

// The files of one build, all in the output folder.
struct MetFileNames {
  std::string direct;        // the W2 file written without the fill
  std::string intermediate;  // ".tmp", read by the fill
  std::string everyHour;     // the W2 file filled on every hour
  std::string rim;           // the RQUAL file
};
MetFileNames IswoFileNames(const std::string& outputFolder, std::string_view staCode, std::string_view yr);
MetFileNames IshdFileNames(const std::string& outputFolder, std::string_view staCode, std::string_view yr,
                           double shiftHours);

// The lines an ISWO or ISHD build read and, per field, the lines it skipped (each under the first
// field that failed).
struct SkipCounts {
  long read = 0, dbt = 0, dpt = 0, wspd = 0, cld = 0, wdir = 0, pres = 0;
};
// The report shown at the end of a build: W2 lists wdir last, RQUAL pres.
std::string SkippedRecordsReport(const SkipCounts& counts, MetModel model);

}  // namespace wendlor
