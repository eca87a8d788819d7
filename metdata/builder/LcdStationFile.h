#pragma once
// The LCD road's first half: one station's hourly lines of a year gathered from the all-station
// monthly archives into the station file "NCDC.lcd", a month line and a name line before each
// month the station reported.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace wendlor {

enum class LcdFileErrorKind { NoArchives, NoData, ArchiveFailed, EntryMissing, CannotWrite };
using LcdFileError = base::Error<LcdFileErrorKind>;

inline constexpr const char* kLcdStationFile = "NCDC.lcd";

// The folder of the year's archives: the quality-controlled ones from 2005 lie in "-QCLCD".
std::string LcdSourceFolder(const std::string& ncdcFolder, const std::string& year);
// An archive whose file name holds "qc" in any case is of the quality-controlled layout.
bool IsQclcdArchive(std::string_view archivePath);
// "Month:," + mm/yyyy in the first 14-column zone, the second zone blank, "Format:," + the word.
std::string LcdMonthLine(std::string_view yyyymm, bool qclcd);

// Extracts the archive's entries matching pattern flat into folder, returning the paths written.
using LcdExtractor = std::function<base::Result<std::vector<std::string>, LcdFileErrorKind>(
    const std::string& archive, const std::string& folder, const std::string& pattern)>;

struct LcdCollectRequest {
  std::string folder;  // the source folder, from LcdSourceFolder
  std::string year;
  std::string key;     // the station's first field on the data lines
  std::string stationName;
  bool deleteExtracted = true;
  std::function<void(const std::string&)> status;
};

// The station file written, and one warning per month whose archive could not be read.
struct LcdCollected {
  std::string path;
  std::vector<std::string> warnings;
};

// Writes the station file in the source folder from the year's archives, taken in name order, and
// returns its path. A month whose archive cannot be read, or is no file (a FIFO or a folder of the
// name), is left out with a warning naming it and saying why, so the months read are kept; when no
// month was read its failure is the result. NoData leaves an empty station file; the entries this
// run extracted are deleted when asked, also after a failure.
base::Result<LcdCollected, LcdFileErrorKind> CollectLcdStationFile(const LcdCollectRequest& request,
                                                                   const LcdExtractor& extract);

}  // namespace wendlor
