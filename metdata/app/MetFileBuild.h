#pragma once
// Create File: the dispatch to the builder of the selected list, and the ISWO and ISHD builds with
// their archives, boxes, status texts, report and the opening of the result.
#include <functional>
#include <string>

#include "metdata/builder/MetFormats.h"

namespace wendlor {

enum class SelectedList { None, Iswo, Ncdc, Ishd };

// What the window holds when Create File is pressed, taken as values.
struct MetFileChoice {
  SelectedList list = SelectedList::None;
  std::string stationRow;       // the selected row of that list
  int yearCount = 0;            // the items of lstYears
  std::string yearText;         // the selected item, blanks at both ends removed; empty when none
  std::string staCode, yr;      // lblStaCode, lblYr
  std::string stationDataPath;  // ISWO: the station's data folder; ISHD: its zip archive
  std::string zoneAdjustment = "None";  // lblZoneAdjustment
  MetModel model = MetModel::W2;
  bool fillEveryHour = true;  // chkFixedUI
  std::string latText, lonText;  // txtRLat, txtRLon (east positive)
};

struct MetFileHooks {
  // Shows a progress text in lblStatus and repaints it; an empty text clears it.
  std::function<void(const std::string&)> status;
  // The LCD road, which builds the station file and converts it for the year.
  std::function<void(const std::string& year)> lcdRoad;
};

// The folder every file of a build lies in, made when it is missing.
std::string MetOutputFolder(const std::string& programFolder);

// The Click of cmdMetFile.
void CreateMetFile(const MetFileChoice& choice, const std::string& programFolder, const MetFileHooks& hooks);
void BuildIswoMetFile(const MetFileChoice& choice, const std::string& programFolder, const MetFileHooks& hooks);
void BuildIshdMetFile(const std::string& year, const MetFileChoice& choice, const std::string& programFolder,
                      const MetFileHooks& hooks);

}  // namespace wendlor
