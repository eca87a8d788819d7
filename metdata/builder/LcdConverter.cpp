/*
 * Reads a station file of monthly blocks and writes its hourly lines as one met file. The first
 * month line and name line fix the title and file names; each month line also picks the LcdFields
 * table by which the data lines after it are split and scaled. Carried takes direction, pressure
 * and cloud from line to line, so the lines must be handled in file order. Lines with missing
 * values are dropped, while a damaged month line or day stops the build.
 */
#include "metdata/builder/LcdConverter.h"

#include "metdata/builder/MetCalendar.h"
#include "metdata/builder/SourceLines.h"
#include "metdata/finder/FinderText.h"
#include "metdata/finder/Helpers.h"
#include "platform/base/Array1.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"

namespace wendlor {

namespace {

// Has to cover the highest position in the two tables below, now 40 for the precipitation of
// kQclcd.
constexpr int kMaxFields = 43;

// Where a value lies on a data line of each layout, counted from 1.
struct LcdFields {
  int sky, dryBulb, dewPoint, windSpeed, direction, pressure, precip;
  double windToMps;
  bool fahrenheit;
};
// The older layout gives wind in knots and temperature in Fahrenheit; the other has miles per hour
// and is taken as Celsius already.
constexpr LcdFields kLcd{5, 8, 9, 12, 13, 16, 20, 0.514444, true};
constexpr LcdFields kQclcd{4, 12, 20, 24, 26, 30, 40, 0.44704, false};

struct MonthLine {
  int month = 0, year = 0;
  // Points at one of the two constants above, so a copied MonthLine stays valid.
  const LcdFields* fields = nullptr;
};

// Leaves out the first letter, so "Month:" and "month:" both match, anywhere in the line.
bool IsMonthLine(std::string_view line) { return line.find("onth:") != std::string_view::npos; }

// Month in columns 8-9, year in 11-14, the format word after column 36.
base::Result<MonthLine, BuildErrorKind> ReadMonthLine(std::string_view line, const std::string& where) {
  MonthLine m;
  if (!base::ReadInt32(base::Mid(line, 8, 2), m.month) || !base::ReadInt32(base::Mid(line, 11, 4), m.year))
    return MakeBuildError(BuildErrorKind::Overflow, where);
  // LcdMonthLine pads the month to 28 columns and "Format:," fills 29 to 36, so the word starts at
  // 37.
  std::string format = base::Trim(base::Mid(line, 37));
  if (format == "LCD") m.fields = &kLcd;
  else if (format == "QCLCD") m.fields = &kQclcd;
  else return BuildError{BuildErrorKind::TypeMismatch, "Unknown format \"" + format + "\" in the month line", where};
  if (m.month < 1 || m.month > 12) return MakeBuildError(BuildErrorKind::SubscriptOutOfRange, where);
  return m;
}

// Compares the whole text, so callers trim first.
bool IsMissing(const std::string& text) { return text == "-" || text == "M"; }

// The first layer of the table found in the text wins, not the first one in the text: "FEW020
// BKN100" gives 7.5. Text that names no layer keeps the previous cloud.
double CloudFromSky(const std::string& sky, double previous) {
  static constexpr std::pair<const char*, double> kLayers[] = {
      {"OVC", 10}, {"BKN", 7.5}, {"SCT", 4.375}, {"FEW", 1.25}, {"CLR", 0}, {"VV", 10}};
  for (auto [layer, tenths] : kLayers)
    if (sky.find(layer) != std::string::npos) return tenths;
  return previous;
}

double Precipitation(const std::string& text) {
  // A trace counts as 0.001 before the caller's factor of 25.4, thus 0.0254 in the met file.
  if (text == "T") return 0.001;
  return base::ReadNumber(text);  // "-", "M" and an empty text read 0
}

// The values carried from one data line to the next.
struct Carried {
  std::string direction, lastDirection = "0", pressure;
  // Changes only with lines that are written, whereas direction and pressure are also taken from
  // lines skipped later.
  double cloud = 0;
};

}  // namespace

// The result becomes part of a file name, where a "/" would start a folder. For example, "AB/CD,
// XY" gives "AB-CD.XY".
std::string CleanLcdStationName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '"' || c == ',') continue;
    out += c == '/' ? '-' : c == ' ' ? '.' : c;
  }
  return base::Trim(out);
}

MetFileNames LcdFileNames(const std::string& outputFolder, const std::string& cleanedName, const std::string& year,
                          std::string_view staCode) {
  std::string stem = base::JoinPath(outputFolder, "met.NCDC." + cleanedName + "." + year);
  std::string filled = base::JoinPath(outputFolder, "met.NCDC." + LastChars(staCode, 6) + "." + LastChars(year, 2));
  return {stem + ".npt", stem + ".tmp", filled + ".everyhr.npt", filled + ".rim"};
}

base::Result<BuildOutcome, BuildErrorKind> ConvertLcdFile(const std::string& stationFile, std::string_view staCode,
                                                          const BuildSettings& settings) {
  SourceLines lines;
  if (!lines.Open(stationFile)) return lines.Failure("in file " + stationFile);
  std::string_view line;
  long lineNumber = 0;
  // Every read goes through here, so that lineNumber, blank lines included, fits the place named
  // in errors and warnings.
  auto next = [&] {
    bool read = lines.Next(line);
    lineNumber += read ? 1 : 0;
    return read;
  };
  bool found = false;
  while (!found && next()) found = !base::Trim(line).empty();
  // Next also returns false when reading fails, so this is asked before the file is called empty.
  if (!found && lines.ReadFailed()) return lines.Failure("in file " + stationFile);
  if (!found) return MakeBuildError(BuildErrorKind::InputPastEnd, "in file " + stationFile);
  if (!IsMonthLine(line))
    return BuildError{BuildErrorKind::TypeMismatch, "The first line is not a month line",
                      SourcePlace(stationFile, lineNumber)};
  auto month = ReadMonthLine(line, SourcePlace(stationFile, lineNumber));
  if (!month) return month.error();
  std::string year = std::to_string(month->year);
  std::string name;
  if (next()) {
    size_t colon = line.find(':');
    // Steps over the colon and the comma after it: "Station Name:,ABC" gives "ABC". The min keeps
    // substr from throwing when the colon ends the line.
    if (colon != std::string_view::npos) name = base::Trim(line.substr(std::min(line.size(), colon + 2)));
  }
  std::string cleaned = CleanLcdStationName(name);
  MetTables tables = BuildMetTables();
  MetFileWriter writer(MetBuilder::Lcd, settings, tables, LcdFileNames(settings.outputFolder, cleaned, year, staCode),
                       "NCDC  " + cleaned + " YEAR=" + year);
  if (settings.status) settings.status("Building output file...");
  bool w2 = settings.model == MetModel::W2;
  BuildOutcome outcome;
  Carried c;
  base::Array1<std::string> fields(kMaxFields);
  bool nameLineNext = false;
  long badSpeeds = 0, firstBadSpeedLine = 0;
  std::string firstBadSpeed;
  // The last date written, to tell data that end before the year does.
  int32_t lastYear = 0, lastMonth = 0, lastDay = 0;
  while (next()) {
    if (base::Trim(line).empty()) continue;
    if (IsMonthLine(line)) {
      // A later month may switch to the other layout, but the title and file names stay those of
      // the first month.
      month = ReadMonthLine(line, SourcePlace(stationFile, lineNumber));
      if (!month) return month.error();
      nameLineNext = true;
      continue;
    }
    // Blank lines are dropped before this test, so they do not use up the flag.
    if (nameLineNext) {  // the station-name line of a later month
      nameLineNext = false;
      continue;
    }
    // Each line starts from empty fields, so a short line never shows the previous line's values.
    for (int i = 1; i <= kMaxFields; ++i) fields[i].clear();
    SplitCommaFields(line, kMaxFields, fields);
    const std::string& time = fields[2];
    if (time.starts_with("Ti")) continue;  // a column-header line
    const LcdFields& f = *month->fields;
    // Must run before c.direction is overwritten: it saves the previous line's direction unless
    // that was variable or missing. After 180, VRB, VRB, both variable lines use 180.
    if (c.direction.find('M') == std::string::npos && c.direction.find("VR") == std::string::npos)
      c.lastDirection = c.direction;
    c.direction = base::Trim(fields[f.direction]);
    std::string speed = base::Trim(fields[f.windSpeed]), sky = base::Trim(fields[f.sky]),
                dryBulb = base::Trim(fields[f.dryBulb]), dewPoint = base::Trim(fields[f.dewPoint]);
    std::string fallbackPressure = c.pressure;
    c.pressure = base::Trim(fields[f.pressure]);
    std::string precip = base::Trim(fields[f.precip]);
    if (IsMissing(c.direction) || IsMissing(speed)) continue;
    // Only the first bad text and its line are kept; the rest are just counted for the single
    // warning after the loop.
    if (!base::IsNumberText(speed)) {
      if (badSpeeds++ == 0) {
        firstBadSpeed = speed;
        firstBadSpeedLine = lineNumber;
      }
      continue;
    }
    if (IsMissing(dryBulb) || IsMissing(dewPoint) || IsMissing(sky)) continue;
    // Only a W2 build goes on without a pressure of the line's own.
    if (!w2 && IsMissing(c.pressure)) continue;
    std::string upperDirection = base::ToUpper(c.direction);
    double degrees = upperDirection == "VRB" || upperDirection == "VR" ? base::ReadNumber(c.lastDirection)
                                                                         : base::ReadNumber(c.direction);
    if (w2 && degrees > 360) continue;
    double pressure = base::ReadNumber(IsMissing(c.pressure) ? fallbackPressure : c.pressure);
    // A day outside its month dates the line in another month or year, and the every-hour fill
    // would write every hour up to it: the file is damaged.
    const double day = base::ReadNumber(fields[1]);
    const int monthDays = MonthDays(month->year, month->month, tables.cumulativeDays);
    // Written as a negated range so that NaN fails too. An empty day reads 0 and stops the build
    // as well.
    if (!(day >= 1 && day <= monthDays))
      return BuildError{BuildErrorKind::SubscriptOutOfRange,
                        ErrorDescription(BuildErrorKind::SubscriptOutOfRange) + ": day " + base::Trim(fields[1]) +
                            " is not a day of " + base::FormatPattern(month->month, "00") + "/" +
                            std::to_string(month->year) + ", which has " + std::to_string(monthDays) + " days",
                        SourcePlace(stationFile, lineNumber, "day")};
    Observation o;
    o.month = month->month;
    // The hour is the first two characters of the time and the minute the last two: "0053" gives 0
    // and 53.
    o.julianDay = GetDay(month->year, month->month, day, base::ReadNumber(base::Mid(time, 1, 2)),
                         base::ReadNumber(time.size() >= 2 ? time.substr(time.size() - 2) : time),
                         tables.cumulativeDays);
    o.airTemp = base::ReadNumber(dryBulb);
    o.dewPoint = base::ReadNumber(dewPoint);
    if (f.fahrenheit) {
      // For example, 50 gives 18 / 1.8 = 10.
      o.airTemp = (o.airTemp - 32) / 1.8;
      o.dewPoint = (o.dewPoint - 32) / 1.8;
    }
    o.windSpeed = base::ReadNumber(speed) * f.windToMps;
    // Degrees to radians: 180 gives about 3.14.
    o.windDirection = degrees / 57.3;
    // For example, 29.92 gives about 1014.3.
    o.pressure = pressure * 33.9;
    o.precip = Precipitation(precip) * 25.4;
    c.cloud = CloudFromSky(sky, c.cloud);
    o.cloudTenths = c.cloud;
    if (auto added = writer.Add(o); !added) return added.error();
    lastYear = month->year;
    lastMonth = month->month;
    lastDay = static_cast<int32_t>(day);
  }
  // One box for all such lines: a file of another layout has one on every line.
  if (badSpeeds > 0)
    outcome.warnings.push_back("non-numeric windspeed = " + msgBreak + firstBadSpeed + msgBreak +
                               "skipping this record" + msgBreak + std::to_string(badSpeeds) +
                               (badSpeeds == 1 ? " line" : " lines") + " skipped so, the first " +
                               SourcePlace(stationFile, firstBadSpeedLine) + ".");
  // lastYear stays 0 when no line was written, and then nothing is said. Only the last line
  // written counts: 12/31 is silent, 11/30 warns, and gaps earlier in the year are not told.
  if (lastYear != 0 && (lastMonth < 12 || lastDay < 31))
    outcome.warnings.push_back("The data of " + stationFile + " end on " + base::FormatPattern(lastMonth, "00") +
                               "/" + base::FormatPattern(lastDay, "00") + "/" + std::to_string(lastYear) +
                               ", before the last day of the year: the met file ends there.");
  return writer.Complete(std::move(outcome), lines, stationFile);
}

}  // namespace wendlor
