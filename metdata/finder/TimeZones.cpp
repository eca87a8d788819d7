#include "metdata/finder/TimeZones.h"

#include <algorithm>

#include "metdata/finder/FinderText.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace wendlor {

base::Array1<std::string> FillTimeZoneList() {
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
  if (!base::FileExists(path))
    return base::Error<TimeZoneError>{TimeZoneError::NotFound, "File not found:" + msgBreak + path, path};
  auto lines = base::ReadLines(path);
  if (!lines)
    return base::Error<TimeZoneError>{TimeZoneError::Unreadable, "Error reading file:" + msgBreak + path, path};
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
    table.tzCountryName[i] = base::Trim(base::Mid(line, 1, 45));
    table.tzCountryOffset[i] = base::Trim(base::Mid(line, 46, 12));
    table.tzCountryZoneFlag[i] = base::Trim(base::Mid(line, 58, 9));
  }
  return loaded;
}

}  // namespace wendlor
