#pragma once
// The station finder's shared state: reference location per waterbody, the catalogues, the
// source-data folders and the flags that the search and the sorts pass on. The main window owns the
// one instance and hands it to the finder functions that read or set it.
#include <string>

#include "metdata/finder/Catalogues.h"
#include "metdata/finder/ReferenceLocation.h"
#include "metdata/finder/StationCatalogue.h"
#include "metdata/finder/TimeZones.h"

namespace wendlor {

struct Catalogues {
  StationCatalogue iswoStations;
  StationCatalogue qclcdStations;
  StationCatalogue ishdStations;
  CountryTable countryRanges;
};

struct FinderState {
  std::string programMode = "w2";  // "w2" or "rqual"
  std::string programFolder;
  ReferenceLocation reference;     // the waterbodies of the reference file
  std::string refLat = "0", refLon = "0", refBottomElev, refSurfaceElev;
  std::string waterbodyTitle;
  Catalogues catalogues;
  std::string sortAscending = "no";
  std::string searchMethod;        // "lat-lon" or "radius" after a search
  std::string iswoFolder, ncdcFolder, ishdFolder;
  std::string browseFolderTarget;  // "NOAA", "NCDC" or "ISHD": the folder being browsed for
  std::string stationDataPath;
  // Research edition: the time-zone choice of the ISHD data.
  base::Array1<std::string> timeZoneList;
  CountryTimeZones countryTimeZones;
};

}  // namespace wendlor
