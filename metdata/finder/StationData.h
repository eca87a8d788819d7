#pragma once
// Where the data of a selected station lie and which years they cover: the ISWO discs, the ISHD
// archives and the years offered for LCD stations.
#include <string>
#include <vector>

#include "metdata/finder/Notice.h"
#include "platform/base/Result.h"

namespace wendlor {

struct StationData {
  std::string stationDataPath;     // the station's data folder (ISWO) or archive (ISHD)
  std::vector<std::string> years;  // two-digit (ISWO) or four-digit (ISHD) years, as listed
  Notices warnings;                // archives whose names hold no years
};

enum class StationDataError {
  NoSubfolders,      // the ISWO folder holds no disc folders
  NotOnAnyDisc,      // no disc's station list names the station
  NoPartFolder,      // no part folder of the disc holds its inventory
  NoDocsFolder,      // a disc without its docs folder (path not found)
  StationListError,  // a station list that is missing or cannot be read
  NoZipFiles,        // the ISHD folder holds no archives
};
// The box a lookup error is shown in: a warning icon or none.
NoticeIcon IconOf(StationDataError kind);

// Searches the disc folders of iswoFolder for the station's disc (the last one whose
// "docs/stnlist.txt" has a line holding the code), then its part folder (whose "inv" holds a
// "*.min" file naming the code) and lists the years of the "data" files named by the code. Names
// on the discs are found whatever their letter case; the paths keep their real case.
base::Result<StationData, StationDataError> FindIswoStationData(std::string iswoFolder, const std::string& code);

// The archives "<code>.<first year>-<last year>.zip" of ishdFolder for the station: every year
// from first to last of each, and the path of the last one. No match gives an empty path and no
// years; a match whose name has no such years part adds a warning and no years.
base::Result<StationData, StationDataError> FindIshdStationData(std::string ishdFolder, const std::string& code);

// The years an LCD station is offered: 1996 to the current year.
std::vector<std::string> LcdYears(int currentYear);

}  // namespace wendlor
