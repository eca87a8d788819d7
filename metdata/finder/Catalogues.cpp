/*
 * Reads the station and country lists in the program folder into 1-based tables of fixed-width
 * text records. Each Load function reads its file whole and gives FillTable an accept test for the
 * raw line, a parser, and a keep test for the finished record. A missing or unreadable file is an
 * error that ends the load, while records without a position and a table that is full only add
 * warnings. The ISHD list comes in two layouts, so its layout is settled before any line is
 * accepted or parsed. It can also be narrowed to the stations whose archives are in a folder.
 */
#include "metdata/finder/Catalogues.h"

#include <algorithm>
#include <set>
#include <vector>

#include "metdata/finder/FinderText.h"
#include "metdata/finder/Helpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/PathKind.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace wendlor {

namespace {

// The width is the length the field has already, so a record must come with its fields sized; text
// put into an empty field would have no width to fill.
void SetField(std::string& field, std::string_view text) { field = base::PadRight(text, field.size()); }

bool IsBlank(std::string_view text) { return base::Trim(text).empty(); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "DDDMMH": degrees right-aligned in three columns (blanks before the digits), two digits of
// minutes below 60 and a hemisphere letter or blank. Anything else is no position.
bool IsDegreesMinutes(std::string_view field, double largest) {
  // The length is tested first because the fixed positions up to field[5] are read without further
  // checks.
  if (field.size() != 6) return false;
  size_t k = 0;
  while (k < 3 && field[k] == ' ') ++k;
  // Once the blanks end, all places up to the minutes must be digits, so a blank between digits is
  // refused. Three blanks are allowed and read as 0 degrees.
  for (; k < 5; ++k)
    if (!IsDigit(field[k])) return false;
  // Looking at the tens digit is enough to keep the minutes below 60.
  if (field[3] >= '6' || !(IsLetter(field[5]) || field[5] == ' ')) return false;
  // The limit covers degrees and minutes together: with a largest value of 90, " 9000N" passes and
  // " 9001N" does not.
  return base::ReadNumber(field.substr(0, 3)) + base::ReadNumber(field.substr(3, 2)) / 60 <= largest;
}

// Degrees and minutes in "DDDMMH" columns; the hemisphere letter that makes the value negative.
// A field not in that form gives no text, so the station is left out as one without a position.
std::string ReadDegreesMinutes(std::string_view field, char negativeHemisphere, double largest) {
  // Refusing the field before reading it matters, because text that is no number would read as 0
  // and put the station on the equator or the zero meridian.
  if (!IsDegreesMinutes(field, largest)) return {};
  double degrees = base::ReadNumber(base::Mid(field, 1, 3));
  double minutes = base::ReadNumber(base::Mid(field, 4, 2));
  double value = degrees + minutes / 60;
  // " 3530S" gives 35 + 30 / 60 = 35.5 and, with 'S' as the negative letter, "-35.5". A blank or
  // any other letter leaves the value positive.
  return base::NumberTextTrimmed(base::Mid(field, 6, 1) == std::string(1, negativeHemisphere) ? -value : value);
}

std::string CataloguePath(const std::string& programFolder, const char* fileName) {
  return base::ResolvePath(base::JoinPath(programFolder, fileName));
}

base::Result<std::vector<std::string>, CatalogueError> ReadCatalogue(const std::string& path) {
  // Only a path with nothing there is "not found"; a folder, a FIFO or a device named like the
  // file is refused by the read below in words that say which.
  if (base::KindOfPath(path) == base::PathKind::Missing)
    return base::Error<CatalogueError>{CatalogueError::NotFound, "File not found:" + msgBreak + path, path};
  auto lines = base::ReadLines(path);
  if (!lines)
    return base::Error<CatalogueError>{CatalogueError::Unreadable,
                                       "Error reading file:" + msgBreak + path + msgBreak + lines.error().message,
                                       path};
  return std::move(lines.value());
}

// Fills a table from the accepted lines of a catalogue whose records are kept, up to its capacity,
// adding to warnings. The table is sized once and moved into: the ISHD one is large enough for
// copies to cost more than the parsing.
template <class Record, class Accept, class Parse, class Keep>
Loaded<base::Array1<Record>> FillTable(const std::vector<std::string>& lines, size_t firstLine, int capacity,
                                       const std::string& path, const char* what, Accept accept, Parse parse,
                                       Keep keep, Notices warnings = {}) {
  std::vector<Record> records;
  records.reserve(std::min(lines.size(), static_cast<size_t>(capacity)));
  int leftOut = 0;
  bool full = false;
  for (size_t i = firstLine; i < lines.size(); ++i) {
    // Lines refused here are passed over in silence. Lines that are accepted but fail keep after
    // parsing are counted and reported.
    if (!accept(lines[i])) continue;
    Record record;
    parse(record, lines[i]);
    if (!keep(record)) {
      ++leftOut;
      continue;
    }
    // Tested only when one more record is due to be kept, so a file with exactly capacity records
    // gives no warning. Records left out take up no place.
    if (static_cast<int>(records.size()) == capacity) {
      full = true;
      break;
    }
    records.push_back(std::move(record));
  }
  // Reading stops once the table is full, so this count covers only the lines up to that point.
  if (leftOut > 0)
    warnings.push_back({"The file " + path + " holds " + what + " without a latitude and longitude: " +
                        std::to_string(leftOut) + " are left out."});
  if (full)
    warnings.push_back({"The file " + path + " holds more than " + std::to_string(capacity) + " " + what +
                        "; only the first " + std::to_string(capacity) + " are used."});
  // The table has exactly as many places as records and counts from 1, hence k + 1.
  base::Array1<Record> table(records.size());
  for (size_t k = 0; k < records.size(); ++k) table[k + 1] = std::move(records[k]);
  return {std::move(table), std::move(warnings)};
}

// Country rows have no position to test, so each accepted row is kept.
bool AnyRow(const CountryRange&) { return true; }

// Where each layout of the ISHD list keeps its fields (1-based columns) and the units it writes
// them in. Name, country and the two IDs stand in the same columns in both.
struct IshdColumns {
  // The fields follow the order in which the two tables below list them, with no names to guard
  // against a swap. Dividing by the units gives degrees and metres: "+35417" / 1000 is 35.417, and
  // an elevation of 1234 / 10 is 123.4. The decimal layout divides by 1.
  size_t state, lat, latWidth, lon, lonWidth, elev, elevWidth, begin, end;
  double unitsPerDegree, unitsPerMetre;
};
constexpr IshdColumns kThousandthsColumns{50, 59, 6, 66, 7, 74, 6, 84, 93, 1000, 10};
constexpr IshdColumns kDecimalColumns{49, 58, 7, 66, 8, 75, 7, 83, 92, 1, 1};

const IshdColumns& ColumnsOf(IshdLayout layout) {
  return layout == IshdLayout::Decimal ? kDecimalColumns : kThousandthsColumns;
}

// Empty text needs its own test, since all_of is true for an empty range.
bool IsDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

// A signed number written as the layout writes positions: "+35417" in thousandths, "+30.183" with
// a point after its whole degrees.
bool IsSignedField(std::string_view field, size_t pointAt) {
  // pointAt is the number of whole digits required before the point, or 0 for a field without a
  // point. Latitude asks for 2 and longitude for 3, so "+30.183" passes as a latitude and "+5.183"
  // does not.
  if (field.size() < 2 || (field[0] != '+' && field[0] != '-')) return false;
  std::string_view digits = field.substr(1);
  if (pointAt == 0) return IsDigits(digits);
  return digits.size() > pointAt && digits[pointAt] == '.' && IsDigits(digits.substr(0, pointAt)) &&
         IsDigits(digits.substr(pointAt + 1));
}

// A USAF number: a number other than 0, or, as the list's own notes allow, a letter and five
// digits ("A00008"); a caption such as "USAF  " is neither.
bool IsUsafNumber(std::string_view field) {
  if (base::ReadNumber(field) != 0) return true;
  return field.size() == 6 && IsLetter(field[0]) && IsDigits(field.substr(1));
}

std::optional<IshdLayout> LayoutOfStationLine(std::string_view line) {
  if (!IsUsafNumber(base::Mid(line, 1, 6))) return std::nullopt;
  // One line cannot fit both layouts: the decimal form needs a sign in column 58 and a digit in
  // 59, the other form a sign in 59. Both positions must fit, so a line with a blank position
  // decides nothing.
  if (IsSignedField(base::Mid(line, 58, 7), 2) && IsSignedField(base::Mid(line, 66, 8), 3))
    return IshdLayout::Decimal;
  if (IsSignedField(base::Mid(line, 59, 6), 0) && IsSignedField(base::Mid(line, 66, 7), 0))
    return IshdLayout::Thousandths;
  return std::nullopt;
}

bool IsStateCode(std::string_view text) {
  std::string code = base::Trim(text);
  return code.size() == 2 && IsLetter(code[0]) && IsLetter(code[1]);
}

}  // namespace

// Looks at the finished record, so it also catches positions that a parser blanked because their
// form was wrong.
bool HasPosition(const StationRecord& station) {
  return base::IsNumberText(station.lat) && base::IsNumberText(station.lon);
}

bool IsIswoStationLine(std::string_view line) { return !IsBlank(base::Mid(line, 1, 6)); }

bool IsQclcdStationLine(std::string_view line) { return !IsBlank(base::Mid(line, 1, 6)); }

// A caption line that names the elevation's unit decides before any station line is looked at.
// Without one, the first line whose positions fit a layout decides. A list with neither gives no
// layout, and the load is refused.
std::optional<IshdLayout> IshdLayoutOf(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line.starts_with("USAF") && line.find("WBAN") != std::string::npos) {
      if (line.find("ELEV(M)") != std::string::npos) return IshdLayout::Decimal;
      if (line.find("ELEV(.1M)") != std::string::npos) return IshdLayout::Thousandths;
    }
  }
  for (const std::string& line : lines)
    if (auto layout = LayoutOfStationLine(line)) return layout;
  return std::nullopt;
}

bool IsIshdStationLine(std::string_view line, IshdLayout layout) {
  const IshdColumns& c = ColumnsOf(layout);
  // A blank position has to be refused on the raw line: the parser would read it as 0, and the
  // record would then pass HasPosition as a station at 0, 0.
  return IsUsafNumber(base::Mid(line, 1, 6)) && !IsBlank(base::Mid(line, c.lat, c.latWidth)) &&
         !IsBlank(base::Mid(line, c.lon, c.lonWidth));
}

// Captions and blank lines read as 0 and drop out, so a row needs a low ID that is a number other
// than 0.
bool IsCountryLine(std::string_view line) { return base::ReadNumber(base::Trim(base::Mid(line, 1, 6))) != 0; }

// Columns count from 1. The elevation is copied as it stands, while latitude and longitude become
// signed decimal degrees or blank.
void ParseIswoStationLine(StationRecord& record, std::string_view line) {
  SetField(record.id, base::Mid(line, 1, 6));
  SetField(record.name, base::Mid(line, 8, 45));
  SetField(record.state, base::Mid(line, 53, 2));
  SetField(record.country, base::Mid(line, 56, 2));
  SetField(record.lat, ReadDegreesMinutes(base::Mid(line, 59, 6), 'S', 90));
  SetField(record.lon, ReadDegreesMinutes(base::Mid(line, 66, 6), 'W', 180));
  SetField(record.elev, base::Mid(line, 72, 6));
}

void ParseQclcdStationLine(StationRecord& record, std::string_view line) {
  constexpr size_t kMaxFields = 100;
  // Field k lies between the (k-1)-th and the k-th "|"; the text after the last "|" is no field.
  std::vector<std::string> fields = base::Split(base::Trim(line), '|');
  if (!fields.empty()) fields.pop_back();
  // Fields past the limit are dropped; the ones used below go no further than the twelfth.
  if (fields.size() > kMaxFields) fields.resize(kMaxFields);
  // A line with too few fields gives empty text instead of reading past the end. If it lacks the
  // position, HasPosition then leaves the station out.
  auto field = [&fields](size_t k) { return k <= fields.size() ? fields[k - 1] : std::string(); };
  std::string place = field(7);
  SetField(record.id, field(1));
  SetField(record.name, place + " - " + field(8));
  // The eighth field counts as the state only when it is two letters. Otherwise the last two
  // characters of the seventh are taken, or all of it when it is shorter.
  if (IsStateCode(field(8)))
    SetField(record.state, base::Trim(field(8)));
  else
    SetField(record.state, place.size() >= 2 ? place.substr(place.size() - 2) : place);
  SetField(record.country, "US");
  SetField(record.lat, field(10));
  SetField(record.lon, field(11));
  // Turns feet into metres: 1000 becomes "304.8".
  SetField(record.elev, base::FormatPattern(base::ReadNumber(field(12)) * 0.3048, "0.0"));
}

void ParseIshdStationLine(StationRecord& record, std::string_view line, IshdLayout layout) {
  const IshdColumns& c = ColumnsOf(layout);
  std::string usaf = base::Mid(line, 1, 6);
  // Stations whose first number starts with 99999 are known by the second number in columns 8 to
  // 12. It has five characters, so a blank brings it to the six of the others.
  SetField(record.id, usaf.starts_with("99999") ? base::Mid(line, 8, 5) + " " : usaf);
  SetField(record.name, base::Mid(line, 14, 30));
  SetField(record.country, base::Mid(line, 44, 2));
  SetField(record.state, base::Mid(line, c.state, 2));
  // Both layouts end in the same text: "+35417" / 1000 and "+35.417" / 1 each give 35.417, so
  // users of the table need not know the layout.
  SetField(record.lat, base::NumberTextTrimmed(base::ReadNumber(base::Mid(line, c.lat, c.latWidth)) / c.unitsPerDegree));
  SetField(record.lon, base::NumberTextTrimmed(base::ReadNumber(base::Mid(line, c.lon, c.lonWidth)) / c.unitsPerDegree));
  std::string elev = base::Mid(line, c.elev, c.elevWidth);
  // A blank elevation stays blank, so it can be told from a station at sea level, which reads
  // "0.0".
  SetField(record.elev,
           IsBlank(elev) ? std::string() : base::FormatPattern(base::ReadNumber(elev) / c.unitsPerMetre, "0.0"));
  SetField(record.beginDate, base::Mid(line, c.begin, 8));
  SetField(record.endDate, base::Mid(line, c.end, 8));
}

// The two IDs keep their columns as written, while the group and the country name lose the blanks
// around them before they are padded again.
void ParseCountryLine(CountryRange& range, std::string_view line) {
  SetField(range.idLow, base::Mid(line, 1, 6));
  SetField(range.idHigh, base::Mid(line, 8, 6));
  SetField(range.group, base::Trim(base::Mid(line, 15, 30)));
  SetField(range.countryName, base::Trim(base::Mid(line, 46, 60)));
}

base::Result<Loaded<StationTable>, CatalogueError> LoadIswoStations(const std::string& programFolder) {
  std::string path = CataloguePath(programFolder, kIswoFile);
  auto lines = ReadCatalogue(path);
  if (!lines) return lines.error();
  // Reading starts at the first line, as no line is set aside as a header here.
  return FillTable<StationRecord>(lines.value(), 0, kIswoCapacity, path, "stations", IsIswoStationLine,
                                  ParseIswoStationLine, HasPosition);
}

base::Result<Loaded<StationTable>, CatalogueError> LoadQclcdStations(const std::string& programFolder) {
  std::string path = CataloguePath(programFolder, kQclcdFile);
  auto lines = ReadCatalogue(path);
  if (!lines) return lines.error();
  // The first line is the header.
  return FillTable<StationRecord>(lines.value(), 1, kQclcdCapacity, path, "stations", IsQclcdStationLine,
                                  ParseQclcdStationLine, HasPosition);
}

base::Result<Loaded<CountryTable>, CatalogueError> LoadCountries(const std::string& programFolder) {
  std::string path = CataloguePath(programFolder, kCountryFile);
  auto lines = ReadCatalogue(path);
  if (!lines) return lines.error();
  return FillTable<CountryRange>(lines.value(), 0, kCountryCapacity, path, "rows", IsCountryLine,
                                 ParseCountryLine, AnyRow);
}

// The layout is found from the whole list first, because the accept test and the parser must look
// in the same columns. The archive names are gathered only when the filter is exactly "yes"; with
// any other text the whole list is loaded.
base::Result<Loaded<StationTable>, CatalogueError> LoadIshdStations(const std::string& programFolder,
                                                                    std::string_view filter,
                                                                    std::string& ishdFolder) {
  std::string path = CataloguePath(programFolder, kIshdFile);
  auto lines = ReadCatalogue(path);
  if (!lines) return lines.error();
  std::optional<IshdLayout> layout = IshdLayoutOf(lines.value());
  if (!layout)
    return base::Error<CatalogueError>{CatalogueError::UnknownLayout,
                                       "Error reading file:" + msgBreak + path + msgBreak +
                                           "Its lines are in neither layout of the ISHD station history: "
                                           "positions in thousandths of a degree, or in decimal degrees.",
                                       path};
  bool downloadedOnly = filter == "yes";
  std::set<std::string> archived;
  Notices warnings;
  if (downloadedOnly) {
    int size = 1000;
    base::Array1<std::string> zips(1000);
    auto listed = base::FindFilesWithExt(ishdFolder, "*.zip", "files", zips, size, base::Growth::ByStep);
    // A failed listing does not stop the load. Its message becomes a warning, and the stations are
    // matched against whatever names were counted.
    int count = ListedCount(listed);
    if (!listed) warnings.push_back({listed.error().message});
    warnings.push_back({std::to_string(count) + " zip files found in: " + msgBreak + ishdFolder, NoticeIcon::None});
    for (int k = 1; k <= count; ++k) {
      // The station's number is the file name up to its first point, so "123456.zip" and
      // "123456.1999.zip" both count for station 123456. The set keeps one entry for the two.
      std::string name = base::FileNameOf(zips[static_cast<size_t>(k)]);
      archived.insert(name.substr(0, name.find('.')));
    }
  }
  auto accept = [&](std::string_view line) {
    if (!IsIshdStationLine(line, *layout)) return false;
    // An archive may be named by either of the station's numbers, the six characters from column 1
    // or the five from column 8, so a match on one is enough.
    return !downloadedOnly || archived.contains(base::Mid(line, 1, 6)) || archived.contains(base::Mid(line, 8, 5));
  };
  // Both lambdas refer to locals of this function, which holds because FillTable is done with them
  // before it returns.
  auto parse = [&](StationRecord& record, std::string_view line) { ParseIshdStationLine(record, line, *layout); };
  return FillTable<StationRecord>(lines.value(), 0, kIshdCapacity, path, "stations", accept, parse, HasPosition,
                                  std::move(warnings));
}

}  // namespace wendlor
