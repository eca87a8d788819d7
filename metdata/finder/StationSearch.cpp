#include "metdata/finder/StationSearch.h"

#include <cmath>

#include "metdata/finder/Distance.h"
#include "metdata/finder/ListSort.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace wendlor {

namespace {

constexpr int kDistanceColumn = 3;
constexpr int kRowFields = 7;
constexpr int kIshdRowFields = 9;
// Past these a bracket holds every point of the globe, so doubling further finds nothing new.
constexpr double kLargestRadiusKm = 3.14159265358979 * 6367;
constexpr double kLargestLatHalfWidth = 180;
constexpr double kLargestLonHalfWidth = 360;

base::Error<SearchError> Failure(SearchError kind, const char* message) { return {kind, message, {}}; }

struct Bracket {
  double latHalfWidth = 0, lonHalfWidth = 0, radius = 0;
};

base::Result<Bracket, SearchError> ReadBracket(int method, const SearchBoxes& boxes, FinderState& state) {
  Bracket bracket;
  if (method == 0) {
    if (!base::IsNumberText(boxes.degLat)) return Failure(SearchError::LatOffsetNotNumeric, "Lat offset is not numeric!");
    if (!base::IsNumberText(boxes.degLon)) return Failure(SearchError::LonOffsetNotNumeric, "Lon offset is not numeric!");
    bracket.latHalfWidth = base::ReadNumber(boxes.degLat);
    bracket.lonHalfWidth = base::ReadNumber(boxes.degLon);
    state.searchMethod = "lat-lon";
  } else {
    if (!base::IsNumberText(boxes.radius)) return Failure(SearchError::RadiusNotNumeric, "Radius is not numeric!");
    bracket.radius = base::ReadNumber(boxes.radius);
    state.searchMethod = "radius";
  }
  return bracket;
}

// True when doubling the bracket can find nothing new: it already covers the globe, or a width of
// zero or less would never grow.
bool WideningEnds(int method, const Bracket& bracket) {
  if (method == 0)
    return (bracket.latHalfWidth >= kLargestLatHalfWidth && bracket.lonHalfWidth >= kLargestLonHalfWidth) ||
           bracket.latHalfWidth <= 0 || bracket.lonHalfWidth <= 0;
  return bracket.radius >= kLargestRadiusKm || bracket.radius <= 0;
}

// Adds the catalogue's stations inside the bracket, in catalogue order.
void AddStations(int method, const Bracket& bracket, const SearchPoint& point, const StationTable& table,
                 bool withDates, std::vector<std::string>& rows) {
  for (size_t k = 1; k <= table.Upper(); ++k) {
    const StationRecord& station = table[k];
    double lat = base::ReadNumber(station.lat), lon = base::ReadNumber(station.lon);
    double distance = 0;
    if (method == 0) {
      if (std::fabs(lat - point.lat) > bracket.latHalfWidth || std::fabs(lon - point.lon) > bracket.lonHalfWidth)
        continue;
      distance = GreatCircleDistance(point.lat, point.lon, lat, lon, "KM");
    } else {
      distance = GreatCircleDistance(point.lat, point.lon, lat, lon, "KM");
      if (distance > bracket.radius) continue;
    }
    rows.push_back(StationRow(station, distance, withDates));
  }
}

void SortByDistance(ResultLists& lists, FinderState& state) {
  // Each sort flips the shared flag first, so "no" before each one makes all three ascend.
  state.sortAscending = "no";
  SortList(kDistanceColumn, lists.iswo, kRowFields, state.sortAscending);
  state.sortAscending = "no";
  SortList(kDistanceColumn, lists.ncdc, kRowFields, state.sortAscending);
  state.sortAscending = "no";
  SortList(kDistanceColumn, lists.ishd, kIshdRowFields, state.sortAscending);
}

}  // namespace

std::string StationRow(const StationRecord& station, double distanceKm, bool withDates) {
  std::string name = base::Trim(station.name);
  if (station.country == "US") name = base::Trim(name + ", " + station.state);
  std::string row = station.id + '\t' + name + '\t' + station.country + '\t' +
                    base::FormatPattern(distanceKm, "0") + '\t' +
                    base::NumberTextTrimmed(base::ReadNumber(station.elev)) + '\t' +
                    base::FormatPattern(base::ReadNumber(station.lat), "0.000") + '\t' +
                    base::FormatPattern(base::ReadNumber(station.lon), "0.000");
  if (withDates) row += '\t' + station.beginDate + '\t' + station.endDate;
  return row;
}

base::Result<SearchPoint, SearchError> ReadSearchPoint(const SearchBoxes& boxes, FinderState& state) {
  std::string rLat = base::Trim(boxes.rLat);
  if (rLat.empty()) return base::Error<SearchError>{SearchError::NoLatitude, {}, {}};
  if (!base::IsNumberText(rLat)) return Failure(SearchError::LatitudeNotNumeric, "LAT must be numeric!");
  state.refLat = rLat;
  std::string rLon = base::Trim(boxes.rLon);
  if (!base::IsNumberText(rLon)) return Failure(SearchError::LongitudeNotNumeric, "LON must be numeric!");
  state.refLon = rLon;
  return SearchPoint{base::ReadNumber(rLat), base::ReadNumber(rLon)};
}

base::Result<ResultLists, SearchError> FindStations(int method, const SearchPoint& point, SearchBoxes& boxes,
                                                    FinderState& state) {
  state.sortAscending = "no";
  if (method != 0 && method != 1)
    return Failure(SearchError::NoMethod, "No bracketing method (radius or lat-lon) selected!.");
  const Catalogues& catalogues = state.catalogues;
  ResultLists lists;
  for (;;) {
    auto bracket = ReadBracket(method, boxes, state);
    if (!bracket) return bracket.error();
    lists = ResultLists{};
    AddStations(method, bracket.value(), point, catalogues.iswoStations, false, lists.iswo);
    AddStations(method, bracket.value(), point, catalogues.qclcdStations, false, lists.ncdc);
    AddStations(method, bracket.value(), point, catalogues.ishdStations, true, lists.ishd);
    if (!lists.ishd.empty() || catalogues.ishdStations.Upper() == 0 || WideningEnds(method, bracket.value())) break;
    if (method == 0) {
      boxes.degLat = base::NumberTextTrimmed(2 * bracket->latHalfWidth);
      boxes.degLon = base::NumberTextTrimmed(2 * bracket->lonHalfWidth);
    } else {
      boxes.radius = base::NumberTextTrimmed(2 * bracket->radius);
    }
  }
  SortByDistance(lists, state);
  return lists;
}

}  // namespace wendlor
