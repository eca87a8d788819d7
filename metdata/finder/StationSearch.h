#pragma once
// The nearest-station search over the three catalogues, by latitude-longitude box or radius.
#include <string>
#include <vector>

#include "metdata/finder/FinderState.h"
#include "platform/base/Result.h"

namespace wendlor {

// The texts of the location and bracket boxes as the search reads and writes them.
struct SearchBoxes {
  std::string rLat, rLon;
  std::string degLat, degLon, radius;
};

// The three result lists, rows of tab-separated fields.
struct ResultLists {
  std::vector<std::string> iswo, ncdc, ishd;
};

enum class SearchMethod { Box = 0, Radius = 1 };

// NoLatitude (an empty latitude box) has no message: nothing happens. The others carry the
// system's message, shown with a warning icon.
enum class SearchError {
  NoLatitude,
  LatitudeNotNumeric,
  LongitudeNotNumeric,
  LatOffsetNotNumeric,
  LonOffsetNotNumeric,
  RadiusNotNumeric,
  NoMethod,
};

// The reference point in decimal degrees, north and east positive.
struct SearchPoint {
  double lat = 0, lon = 0;
};

// The list row of one station at a distance in km; ISHD rows carry the record dates.
std::string StationRow(const StationRecord& station, double distanceKm, bool withDates);

// Reads the reference point from the location boxes; state.refLat and refLon take the texts read.
base::Result<SearchPoint, SearchError> ReadSearchPoint(const SearchBoxes& boxes, FinderState& state);

// The stations in the bracket around point, sorted by distance, widening the bracket by doubling
// (written back into boxes) until an ISHD station is in, the bracket covers the globe or cannot
// grow, or no ISHD station exists. On an error nothing has changed but state.sortAscending.
base::Result<ResultLists, SearchError> FindStations(int method, const SearchPoint& point, SearchBoxes& boxes,
                                                    FinderState& state);

}  // namespace wendlor
