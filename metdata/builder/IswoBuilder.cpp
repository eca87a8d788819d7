/*
 * Turns each fixed-column line of an hourly station file into one Observation of the met file.
 * ReadRecord fills a record through the kFields table; ConvertIswoFile then counts the record
 * under the first reason to skip it, or converts its units and adds it to the writer. A field that
 * is no number, a bad month or a failed Add ends the build at once. Otherwise Complete gets the
 * counts and warnings gathered in outcome.
 */
#include "metdata/builder/IswoBuilder.h"

#include "metdata/builder/SourceLines.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"

namespace wendlor {

namespace {

constexpr SourceColumn kYear{8, 4}, kMonth{12, 2}, kDay{14, 2}, kHour{16, 2}, kMinute{18, 2}, kWindDirection{21, 3},
    kWindSpeed{25, 4}, kSkyCover{41, 2}, kDryBulb{95, 4}, kDewPoint{100, 4}, kPressure{105, 5};

struct IswoRecord {
  double year, month, day, hour, minute, iwdir, iwspd, iskc, idbt, idpt, ipresl;
};

struct IswoField {
  const char* name;
  SourceColumn column;
  // A pointer to member lets one loop fill the whole record. A new field needs its row in kFields,
  // or it keeps the 0 from the empty record.
  double IswoRecord::*value;
};
constexpr IswoField kFields[] = {
    {"year", kYear, &IswoRecord::year},
    {"month", kMonth, &IswoRecord::month},
    {"day", kDay, &IswoRecord::day},
    {"hour", kHour, &IswoRecord::hour},
    {"minute", kMinute, &IswoRecord::minute},
    {"wind direction", kWindDirection, &IswoRecord::iwdir},
    {"wind speed", kWindSpeed, &IswoRecord::iwspd},
    {"sky cover", kSkyCover, &IswoRecord::iskc},
    {"dry-bulb temperature", kDryBulb, &IswoRecord::idbt},
    {"dew-point temperature", kDewPoint, &IswoRecord::idpt},
    {"pressure", kPressure, &IswoRecord::ipresl},
};

// Every field as a number; the first field that does not hold one, or nullptr.
const IswoField* ReadRecord(std::string_view line, IswoRecord& r) {
  for (const IswoField& f : kFields) {
    std::string_view text = f.column.Of(line);
    // Tested before the conversion, so the caller can report the field by name and column. The
    // fields after it stay unread.
    if (!base::IsNumberText(text)) return &f;
    r.*f.value = base::ReadNumber(text);
  }
  return nullptr;
}

}  // namespace

std::string IswoTitle(std::string_view stationRow, const std::string& unpackedPath) {
  return "ISWO " + StationText(stationRow) + " YEAR=" + LastChars(base::FileNameOf(unpackedPath), 2);
}

base::Result<BuildOutcome, BuildErrorKind> ConvertIswoFile(const std::string& unpackedPath,
                                                           const std::string& sourceName, const std::string& title,
                                                           const MetFileNames& names, const BuildSettings& settings) {
  SourceLines lines;
  if (!lines.Open(unpackedPath)) return lines.Failure("in file " + sourceName);
  MetTables tables = BuildMetTables();
  MetFileWriter writer(MetBuilder::Iswo, settings, tables, names, title);
  if (settings.status) settings.status("Building output file...");
  bool w2 = settings.model == MetModel::W2;
  BuildOutcome outcome;
  // An alias into outcome, so it must not be used once outcome is moved into Complete.
  SkipCounts& c = outcome.counts;
  std::string_view line;
  while (lines.Next(line)) {
    ++c.read;
    IswoRecord r{};
    if (const IswoField* bad = ReadRecord(line, r))
      return MakeBuildError(BuildErrorKind::TypeMismatch, SourcePlace(sourceName, c.read, bad->name, bad->column));
    // One record raises one count at most: the first test that holds wins. Direction is tested for
    // W2 only, pressure for the other model only.
    if (r.idbt > 9000) ++c.dbt;
    else if (r.idpt > 9000) ++c.dpt;
    else if (r.iwspd > 9000) ++c.wspd;
    else if (r.iskc >= 9) ++c.cld;
    else if (w2 && r.iwdir > 360) ++c.wdir;
    else if (!w2 && r.ipresl > 90000) ++c.pres;
    else {
      int32_t month = 0, year = 0;
      if (!base::ToInt32(r.month, month))
        return MakeBuildError(BuildErrorKind::Overflow, SourcePlace(sourceName, c.read, "month", kMonth));
      if (!base::ToInt32(r.year, year))
        return MakeBuildError(BuildErrorKind::Overflow, SourcePlace(sourceName, c.read, "year", kYear));
      // The month has to equal the number read, so a fraction cannot pass. Records skipped above
      // never get here, and their month is not checked.
      if (month != r.month || month < 1 || month > 12)
        return MakeBuildError(BuildErrorKind::SubscriptOutOfRange, SourcePlace(sourceName, c.read, "month", kMonth));
      Observation o;
      o.month = month;
      o.julianDay = GetDay(year, month, r.day, r.hour, r.minute, tables.cumulativeDays);
      if (auto warning = GetDayRangeMessage(o.julianDay)) outcome.warnings.push_back(*warning);
      // Tenths of a kelvin to Celsius: 2932 gives 293.2 - 273.2 = 20.
      o.airTemp = r.idbt / 10 - 273.2;
      o.dewPoint = r.idpt / 10 - 273.2;
      o.windSpeed = r.iwspd / 10;
      o.windDirection = r.iwdir / 57.3;
      o.pressure = r.ipresl / 10;
      o.precip = -99.0;
      // Eighths to tenths: 4 gives 5. The field is a double, so the division keeps its fraction.
      o.cloudTenths = r.iskc / 8 * 10;
      if (auto added = writer.Add(o); !added) return added.error();
    }
  }
  return writer.Complete(std::move(outcome), lines, sourceName);
}

}  // namespace wendlor
