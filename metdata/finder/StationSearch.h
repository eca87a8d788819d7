#pragma once
// The nearest-station search over the three catalogues, by latitude-longitude box or radius.
#include <string>
#include <vector>

#include "metdata/finder/FinderState.h"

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

// The list row of one station at a distance in km; ISHD rows carry the record dates.
std::string StationRow(const StationRecord& station, double distanceKm, bool withDates);

// Fills the lists with the stations in the bracket, sorted by distance, widening the bracket by
// doubling until an ISHD station is in, the bracket covers the globe or cannot grow, or no ISHD
// station exists.
// Returns false when the search did not run or stopped on a message; the lists are then as the
// message says.
bool FindStations(int method, SearchBoxes& boxes, ResultLists& lists, FinderState& state);

}  // namespace wendlor
