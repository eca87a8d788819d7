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
// NotRun: the location boxes were empty or not numbers, nothing changed. Stopped: a message ended
// the search, the lists keep what they held or what was added so far.
enum class SearchResult { NotRun, Stopped, Done };
SearchResult FindStations(int method, SearchBoxes& boxes, ResultLists& lists, FinderState& state);

}  // namespace wendlor
