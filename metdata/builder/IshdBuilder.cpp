/*
 * Converts a station file with fixed columns into a met file for one chosen year. ReadIshdHeadLine
 * must take the first line before ConvertIshdFile gets the same SourceLines, because the
 * conversion counts lines from there and places its columns by the labels in that line. Each data
 * line then passes the year filter, the date checks, the tests for missing values and the unit
 * conversions before it reaches the MetFileWriter. A missing temperature, dew point or wind speed
 * drops the observation, while other missing values are replaced; an unreadable number stops the
 * build.
 */
#include "metdata/builder/IshdBuilder.h"

#include <vector>

#include "metdata/finder/FinderText.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace wendlor {

namespace {

// Columns by which four fields lie further right in 1978 records of the standard layout.
constexpr size_t k1978Shift = 15;
// The status label is repainted once in this many lines: every line would cost more than the build.
constexpr long kStatusEvery = 2000;

struct Word {
  std::string_view text;
  size_t lastColumn;  // counted from 1
};

// The words are views into line, which must outlive them. The end offset counted from 0 is also
// the last column counted from 1: in "  DIR" the word begins at offset 2 and its end, 5, is its
// last column.
std::vector<Word> WordsOf(std::string_view line) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < line.size()) {
    size_t begin = line.find_first_not_of(" \t", i);
    if (begin == std::string_view::npos) break;
    size_t end = line.find_first_of(" \t", begin);
    if (end == std::string_view::npos) end = line.size();
    words.push_back({line.substr(begin, end - begin), end});
    i = end;
  }
  return words;
}

// A field that ends where its label ends.
bool PlaceByLabel(const std::vector<Word>& words, std::string_view label, SourceColumn& column) {
  // Only a whole word equal to the label counts, and the first one decides. The width stays as
  // given: a label ending in column 33 over a field of width 3 sets first to 31.
  for (const Word& w : words) {
    if (w.text != label) continue;
    // A label too close to the line's start would make the unsigned subtraction wrap round.
    if (w.lastColumn < column.width) return false;
    column.first = w.lastColumn - column.width + 1;
    return true;
  }
  return false;
}

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Sky code to tenths of cover; the first code the text holds wins.
double CloudTenths(std::string_view sky) {
  // The order of these tests decides, not the order within the text: "SCT BKN" gives 7.5. Text
  // without a known code counts as 0, like CLR.
  if (Holds(sky, "OVC")) return 10;
  if (Holds(sky, "BKN")) return 7.5;
  if (Holds(sky, "SCT")) return 3.125;
  if (Holds(sky, "CLR")) return 0;
  if (Holds(sky, "OBS")) return 10;
  if (Holds(sky, "POB")) return 5;
  return 0;
}

std::string_view TrimmedView(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t");
  // For blank text substr would throw on npos, so it ends here as an empty view.
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

bool Number(std::string_view text, double& value) {
  if (!base::IsNumberText(text)) return false;
  value = base::ReadNumber(text);
  return true;
}

}  // namespace

IshdColumns StandardIshdColumns() {
  return {{14, 4}, {18, 2}, {20, 2}, {22, 2}, {24, 2}, {27, 3}, {31, 3}, {43, 3}, {69, 4}, {74, 4}, {92, 6}, {113, 5},
          true};
}

IshdColumns IshdColumnsFromHeadLine(std::string_view headLine) {
  const IshdColumns standard = StandardIshdColumns();
  IshdColumns c = standard;
  std::vector<Word> words = WordsOf(headLine);
  const std::pair<const char*, SourceColumn IshdColumns::*> labelled[] = {
      {"DIR", &IshdColumns::windDirection}, {"SPD", &IshdColumns::windSpeed}, {"SKC", &IshdColumns::skyCover},
      {"TEMP", &IshdColumns::temperature},  {"DEWP", &IshdColumns::dewPoint}, {"SLP", &IshdColumns::pressure},
      {"PCP01", &IshdColumns::precip},
  };
  // One missing label discards all positions found so far, so that found and standard columns of
  // these fields are never mixed.
  for (const auto& [label, field] : labelled)
    if (!PlaceByLabel(words, label, c.*field)) return standard;
  // The date label is optional; without it the standard date columns stay. Its 12 characters cover
  // year, month, day, hour and minute: ending in column 25 it starts at 14, which puts the month
  // at 18 and the minute at 24.
  SourceColumn stamp{1, 12};
  if (PlaceByLabel(words, "YR--MODAHRMN", stamp)) {
    c.year = {stamp.first, 4};
    c.month = {stamp.first + 4, 2};
    c.day = {stamp.first + 6, 2};
    c.hour = {stamp.first + 8, 2};
    c.minute = {stamp.first + 10, 2};
  }
  // The 1978 shift belongs to the standard layout alone. Found columns are therefore compared with
  // the standard ones with the flag off on both sides; if they agree, the standard set with its
  // shift is returned.
  c.shifts1978 = false;
  IshdColumns unshifted = standard;
  unshifted.shifts1978 = false;
  return c == unshifted ? standard : c;
}

ZoneShift ReadZoneAdjustment(std::string_view label) {
  if (label == "None") return {};
  ZoneShift shift;
  shift.none = false;
  // "GMT-5" leaves "-5" as text; the length test keeps substr from throwing on a label shorter
  // than three characters.
  shift.text = std::string(label.size() > 3 ? label.substr(3) : std::string_view());
  shift.hours = base::ReadNumber(shift.text);
  return shift;
}

std::string ZoneShiftQuestion(const ZoneShift& shift) {
  // The day figure is the one ConvertIshdFile adds to every observation: -6 hours are -0.25 day.
  return "GMT time offset assumed to be = " + shift.text + " hrs. = " + JoinedNumber(shift.hours / 24) + " day." +
         msgBreak + "Continue?";
}

std::string HeadLineMessage(const std::string& headLine) {
  return "Header line as read is shown below.  If it is very long, then the whole file is being read as one line, "
         "indicating that it is a unix text file (lacks line feeds) and you need to open and save the file in DOS "
         "editor." +
         msgBreak + "header line read:" + msgBreak + headLine;
}

std::string IshdTitle(std::string_view stationRow, const std::string& year, double shiftHours) {
  return "ISHD " + StationText(stationRow) + " YEAR=" + year + " time offset=GMT" + JoinedNumber(shiftHours) + "hr";
}

base::Result<std::string, BuildErrorKind> ReadIshdHeadLine(SourceLines& lines, const std::string& sourceName) {
  std::string_view line;
  if (lines.Next(line)) return std::string(line);
  // Asked first, so that a source that failed to read is not reported as a file that ended too
  // early.
  if (lines.ReadFailed()) return lines.Failure("in file " + sourceName);
  return MakeBuildError(BuildErrorKind::InputPastEnd, "in file " + sourceName);
}

base::Result<BuildOutcome, BuildErrorKind> ConvertIshdFile(SourceLines& lines, std::string_view headLine,
                                                           const std::string& sourceName, const std::string& year,
                                                           double shiftHours, const std::string& title,
                                                           const MetFileNames& names, const BuildSettings& settings) {
  std::string_view line;
  const IshdColumns standard = IshdColumnsFromHeadLine(headLine);
  IshdColumns shifted = standard;
  // Date, wind and sky columns stay in place, so the year can be read before the layout is chosen.
  for (SourceColumn IshdColumns::*field :
       {&IshdColumns::temperature, &IshdColumns::dewPoint, &IshdColumns::pressure, &IshdColumns::precip})
    (shifted.*field).first += k1978Shift;

  MetTables tables = BuildMetTables();
  if (settings.status) settings.status("Building output file...");
  MetFileWriter writer(MetBuilder::Ishd, settings, tables, names, title);
  if (settings.status) settings.status("read loop...");
  bool rqual = settings.model == MetModel::Rqual;
  BuildOutcome outcome;
  SkipCounts& c = outcome.counts;
  std::string carriedSky;
  long lineNumber = 1;
  while (lines.Next(line)) {
    ++lineNumber;
    const IshdColumns& col = standard.shifts1978 && standard.year.Of(line) == "1978" ? shifted : standard;
    std::string_view sky = col.skyCover.Of(line);
    // A missing sky code takes over that of the line before. This runs ahead of the year filter
    // and the skips, so lines that are not written also hand on their sky; at the start of the
    // file it is empty and gives 0 tenths.
    if (Holds(sky, "***")) sky = carriedSky;
    carriedSky = std::string(sky);
    std::string_view recordYear = col.year.Of(line);
    if (settings.status && lineNumber % kStatusEvery == 0)
      settings.status(std::string(recordYear) + " " + std::string(col.month.Of(line)) + " " +
                      std::string(col.day.Of(line)) + " " + std::string(col.hour.Of(line)) + " " +
                      std::string(col.minute.Of(line)) + "  NRead=" + std::to_string(lineNumber - 1));
    // Other years' lines are passed over uncounted, so the share skipped is the chosen year's.
    if (TrimmedView(recordYear) != year) continue;
    // Counted before the tests for missing values, so the skipped observations are included.
    ++c.read;
    // A field that should hold a number and does not stops the build, naming it.
    const char* badField = nullptr;
    SourceColumn badColumn;
    auto number = [&](const char* name, const SourceColumn& column, std::string_view text, double& value) {
      if (Number(text, value)) return true;
      badField = name;
      badColumn = column;
      return false;
    };
    auto mismatch = [&] {
      return MakeBuildError(BuildErrorKind::TypeMismatch, SourcePlace(sourceName, lineNumber, badField, badColumn));
    };
    double yearValue, month, day, hour, minute;
    // The chain stops at the first field that fails, so badField and badColumn name that one when
    // mismatch reads them.
    if (!number("year", col.year, recordYear, yearValue) || !number("month", col.month, col.month.Of(line), month) ||
        !number("day", col.day, col.day.Of(line), day) || !number("hour", col.hour, col.hour.Of(line), hour) ||
        !number("minute", col.minute, col.minute.Of(line), minute))
      return mismatch();
    int32_t monthNumber = 0, yearNumber = 0;
    if (!base::ToInt32(month, monthNumber))
      return MakeBuildError(BuildErrorKind::Overflow, SourcePlace(sourceName, lineNumber, "month", col.month));
    if (!base::ToInt32(yearValue, yearNumber))
      return MakeBuildError(BuildErrorKind::Overflow, SourcePlace(sourceName, lineNumber, "year", col.year));
    // A month that changed in the conversion, as a fraction would, is refused like 0 or 13 before
    // GetDay uses it with the cumulative days.
    if (monthNumber != month || monthNumber < 1 || monthNumber > 12)
      return MakeBuildError(BuildErrorKind::SubscriptOutOfRange, SourcePlace(sourceName, lineNumber, "month", col.month));
    Observation o;
    o.month = monthNumber;
    o.julianDay = GetDay(yearNumber, monthNumber, day, hour, minute, tables.cumulativeDays);
    if (auto warning = GetDayRangeMessage(o.julianDay)) outcome.warnings.push_back(*warning);
    // Added after the range check, which sees the day as recorded: with -6 hours, day 10.5 becomes
    // 10.25.
    o.julianDay += shiftHours / 24;

    std::string_view temperature = col.temperature.Of(line), dewPoint = col.dewPoint.Of(line),
                     windSpeed = col.windSpeed.Of(line);
    // An observation lacking several of these values is counted once, under the first test that
    // catches it.
    if (Holds(temperature, "**")) {
      ++c.dbt;
      continue;
    }
    if (Holds(dewPoint, "**")) {
      ++c.dpt;
      continue;
    }
    if (windSpeed == "***") {
      ++c.wspd;
      continue;
    }
    std::string_view direction = col.windDirection.Of(line), pressure = col.pressure.Of(line),
                     precip = col.precip.Of(line);
    if (direction == "***" || direction == "990") direction = "270";
    if (pressure == "******") pressure = "-999";
    if (precip == "*****" || precip == " ****") precip = "0";
    double t, d, s, w, p = 0, r;
    if (!number("temperature", col.temperature, temperature, t) || !number("dew point", col.dewPoint, dewPoint, d) ||
        !number("wind speed", col.windSpeed, windSpeed, s) ||
        !number("wind direction", col.windDirection, direction, w) ||
        (rqual && !number("pressure", col.pressure, pressure, p)) || !number("precipitation", col.precip, precip, r))
      return mismatch();
    // Fahrenheit to Celsius, so 50 becomes 10; below, miles per hour become metres per second and
    // inches become millimetres.
    o.airTemp = (t - 32) / 1.8;
    o.dewPoint = (d - 32) / 1.8;
    o.windSpeed = s * 0.44704;
    // The every-hour fill derives its full circle from the same 57.3, so both must change
    // together.
    o.windDirection = w / 57.3;
    o.pressure = p;
    o.precip = r * 25.4;
    o.cloudTenths = CloudTenths(sky);
    if (auto added = writer.Add(o); !added) return added.error();
  }
  // The loop ends alike at the end of the file and on a failed read, and lines goes along with the
  // outcome.
  return writer.Complete(std::move(outcome), lines, sourceName);
}

}  // namespace wendlor
