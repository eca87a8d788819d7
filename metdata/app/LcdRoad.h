#pragma once
// The LCD road of the research edition: the station file gathered from a year's monthly archives,
// its conversion to a met file, and the station list of one monthly archive, with their boxes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "metdata/builder/LcdStationFile.h"
#include "metdata/builder/MetFormats.h"

namespace wendlor {

using StatusText = std::function<void(const std::string&)>;

// The monthly archives' entries unpacked in-process, flat into the source folder.
LcdExtractor LcdArchiveExtractor();

struct LcdCollectChoice {
  std::string ncdcFolder, year;
  std::string stationRow;  // the selected row of lstNCDCFind
  bool deleteFiles = true;
};
// Gathers NCDC.lcd; its path when the station's data was found, else nothing after the box.
std::optional<std::string> BuildLcdFromMonthlyZips(const LcdCollectChoice& choice, const StatusText& status);

struct LcdConvertChoice {
  std::string file;  // txtFile
  MetModel model = MetModel::W2;
  bool fillEveryHour = true;
  std::string latText, lonText, staCode;
};
// The Click of cmdLC2Input: converts the station file and opens the result in the text viewer.
void ConvertLcdToMetFile(const LcdConvertChoice& choice, const std::string& programFolder, const StatusText& status);

// The lines of the archive's "station.txt", each "|" made a tab; nothing after a box when the
// archive cannot be read or holds no station file.
std::optional<std::vector<std::string>> ReadArchiveStationList(const std::string& archivePath,
                                                               std::string& stationFile);

}  // namespace wendlor
