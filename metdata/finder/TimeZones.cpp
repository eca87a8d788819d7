/*
 * Works out which hour shift a station's records need, from fixed zone texts and a table of
 * countries. FillTimeZoneList and LoadCountryTimeZones prepare the two tables, and
 * ChooseTimeOffset takes both along with a station's list row and country details. It looks first
 * for a country row flagged "same" and turns that row's offset into hours; without such a row it
 * compares zone names and the longitude. The helpers cut hours and names out of the zone texts, so
 * the layout of those texts, hours first and then a blank, is what the whole search rests on.
 */
#include "metdata/finder/TimeZones.h"

#include <algorithm>
#include <cmath>

#include "metdata/finder/FinderText.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/PathKind.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace wendlor {

base::Array1<std::string> FillTimeZoneList() {
  // The order counts: the position becomes listIndex, and it decides between zones with equal
  // hours, such as the two at 10. The array is sized by kTimeZoneCount, so one text too few would
  // leave a null pointer that the copy below cannot turn into a string.
  static const char* const kZones[kTimeZoneCount] = {
      "0  Greenwich, England",       "-1  SE Greenland",
      "-2  Atlantic Ocean",          "-3  Greenland Time",
      "-3.5  Newfoundland Time",     "-4  Atlantic Time",
      "-5  Eastern Standard Time",   "-6  Central Standard Time",
      "-7  Mountain Standard Time",  "-8  Pacific Standard Time",
      "-9  Alaska Time",             "-10  Hawaii",
      "-11  Pacific Ocean",          "11  Kamchatskiy, E Russia",
      "10  Eastern Russia",          "10  Sydney, Australia",
      "9.5  Mid Australia",          "9  Japan",
      "8  China",                    "7  W Mongolia",
      "6.5 Burma",                   "6  Almaty (Alma ATA), Russia",
      "5.5 India",                   "5  Ural Mountains, Russia",
      "4.5 Afghanistan",             "4  NW Caspian Sea",
      "3.5  Iran",                   "3  Moscow, Mid-East, E Africa",
      "2  E Europe, E Central Africa", "1  Mid Europe/Africa"};
  base::Array1<std::string> list(kTimeZoneCount);
  for (int k = 1; k <= kTimeZoneCount; ++k) list[static_cast<size_t>(k)] = kZones[k - 1];
  return list;
}

base::Result<Loaded<CountryTimeZones>, TimeZoneError> LoadCountryTimeZones(const std::string& programFolder) {
  std::string path = base::ResolvePath(base::JoinPath(programFolder, kCountryTimeZoneFile));
  // Only a path with nothing there is "not found"; a folder, a FIFO or a device named like the
  // file is refused by the read below in words that say which.
  if (base::KindOfPath(path) == base::PathKind::Missing)
    return base::Error<TimeZoneError>{TimeZoneError::NotFound, "File not found:" + msgBreak + path, path};
  auto lines = base::ReadLines(path);
  if (!lines)
    return base::Error<TimeZoneError>{TimeZoneError::Unreadable, "Error reading file:" + msgBreak + path + msgBreak + lines.error().message, path};
  // Lines past the 246th are ignored. A short file, even an empty one, still loads, and
  // tzCountryCount tells how many rows the search may visit.
  int count = std::min<int>(kCountryTimeZoneCount, static_cast<int>(lines->size()));
  Loaded<CountryTimeZones> loaded;
  if (count < kCountryTimeZoneCount)
    loaded.warnings.push_back({"The file " + path + " holds " + std::to_string(count) + " lines instead of " +
                               std::to_string(kCountryTimeZoneCount) + "; only these countries are known."});
  CountryTimeZones& table = loaded.value;
  table.tzCountryCount = count;
  table.tzCountryName.Resize(static_cast<size_t>(count));
  table.tzCountryOffset.Resize(static_cast<size_t>(count));
  table.tzCountryZoneFlag.Resize(static_cast<size_t>(count));
  for (int k = 1; k <= count; ++k) {
    const std::string& line = lines.value()[static_cast<size_t>(k - 1)];
    size_t i = static_cast<size_t>(k);
    // Mid counts from 1: the name is in columns 1 to 45, the offset in 46 to 57 and the flag in 58
    // to 66. Trimming matters for the flag, which is later compared with "same" exactly.
    table.tzCountryName[i] = base::Trim(base::Mid(line, 1, 45));
    table.tzCountryOffset[i] = base::Trim(base::Mid(line, 46, 12));
    table.tzCountryZoneFlag[i] = base::Trim(base::Mid(line, 58, 9));
  }
  return loaded;
}

namespace {

const char* const kAccurate = "(accurate)";
const char* const kCheckIt = "(check it)";

std::string BeforeFirstBlank(const std::string& text) { return text.substr(0, text.find(' ')); }

// The zone name: the text after the first blank, blanks at both ends removed.
std::string ZoneName(const std::string& zoneText) {
  // Zone texts have one or two blanks after the hours; cutting at the first and trimming handles
  // both, so "6.5 Burma" gives "Burma".
  size_t blank = zoneText.find(' ');
  return blank == std::string::npos ? std::string() : base::Trim(zoneText.substr(blank));
}

// Either text holds the other, letter case counting.
bool EitherContains(const std::string& a, const std::string& b) {
  return a.find(b) != std::string::npos || b.find(a) != std::string::npos;
}

}  // namespace

double ZoneHours(const std::string& zoneText) { return base::ReadNumber(BeforeFirstBlank(zoneText)); }

// The hours are copied as written, with no plus sign added: "11  Kamchatskiy, E Russia" gives
// "GMT11".
std::string ZoneAdjustment(const std::string& zoneText) { return "GMT" + BeforeFirstBlank(zoneText); }

double CountryOffsetHours(const std::string& offsetText) {
  std::string hoursText = base::Mid(offsetText, 4, 3);
  double hours = base::ReadNumber(hoursText);
  double minutes = base::ReadNumber(offsetText.size() >= 2 ? offsetText.substr(offsetText.size() - 2) : offsetText);
  // The sign is taken from the text because the number loses it at zero hours: "GMT-00:30" has
  // hours "-00" and must give -0.5. Likewise "GMT-03:30" gives -3 and -30 minutes, so -3.5.
  if (!hoursText.empty() && hoursText[0] == '-') minutes = -minutes;
  return hours + minutes / 60;
}

TimeOffsetChoice ChooseTimeOffset(const std::string& row, const std::string& details,
                                  const CountryTimeZones& countryZones, const base::Array1<std::string>& timeZoneList) {
  std::vector<std::string> fields = base::Split(row, '\t');
  std::string longitude = fields.size() >= 3 ? fields[fields.size() - 3] : std::string();
  // Fifteen degrees make one hour, cut towards zero: -97.5 / 15 is -6.5, which becomes -6 and fits
  // Central Standard Time.
  double longitudeHours = std::trunc(base::ReadNumber(longitude) / 15);

  int countryRow = 0;
  for (int k = 1; k <= countryZones.tzCountryCount && countryRow == 0; ++k) {
    size_t i = static_cast<size_t>(k);
    if (countryZones.tzCountryZoneFlag[i] == "same" && EitherContains(countryZones.tzCountryName[i], details))
      countryRow = k;
  }

  // 1-based entries of the zone list; 0 for none.
  size_t countryEntry = 0, longitudeEntry = 0;
  std::string checkText;
  if (countryRow > 0) {
    double offset = CountryOffsetHours(countryZones.tzCountryOffset[static_cast<size_t>(countryRow)]);
    // The first zone with equal hours wins. Comparing doubles exactly works here because whole and
    // half hours have exact binary values. An offset of 5.75 is in no zone text, and the longitude
    // is not tried in its place, so the result is no shift.
    for (size_t k = 1; k <= timeZoneList.Upper() && countryEntry == 0; ++k)
      if (ZoneHours(timeZoneList[k]) == offset) {
        countryEntry = k;
        checkText = kAccurate;
      }
  } else {
    // This loop runs to the end, so the last match wins: a longitude of 150 gives 10 hours and
    // ends at the Sydney entry, the second of the two.
    for (size_t k = 1; k <= timeZoneList.Upper(); ++k) {
      if (EitherContains(ZoneName(timeZoneList[k]), details)) {
        countryEntry = k;
        checkText = kCheckIt;
      }
      if (ZoneHours(timeZoneList[k]) == longitudeHours) {
        longitudeEntry = k;
        checkText = kCheckIt;
      }
    }
  }

  // A match by name goes before one by longitude, even when the longitude match came later in the
  // list.
  size_t chosen = countryEntry != 0 ? countryEntry : longitudeEntry;
  TimeOffsetChoice choice;
  if (chosen == 0) {
    choice.checkText = kCheckIt;
    return choice;
  }
  // The list here counts from 1 and listIndex from 0: entry 8, Central Standard Time, gives index
  // 7.
  choice.listIndex = static_cast<int>(chosen) - 1;
  choice.zoneAdjustment = ZoneAdjustment(timeZoneList[chosen]);
  choice.checkText = checkText;
  return choice;
}

}  // namespace wendlor
