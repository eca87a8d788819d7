#include "metdata/finder/StationSearch.h"

#include <cmath>
#include <limits>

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
constexpr double kLargestRadiusKm = kPi * kEarthRadiusKm;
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

// No station farther from the point in latitude than this many degrees lies within the radius,
// since no path on the globe is shorter than the one along the meridian. The band is a little
// wider than that, so that rounding in a distance never leaves out a station the radius takes in.
// It holds for latitudes of the globe only: a point beyond them is measured against every station.
double LatitudeBand(double radiusKm, double pointLat) {
  if (!(std::fabs(pointLat) <= 90)) return std::numeric_limits<double>::infinity();
  constexpr double kSlackKm = 1e-3, kSlack = 1e-6;
  return (radiusKm + kSlackKm) * (1 + kSlack) / kEarthRadiusKm * (180 / kPi);
}

// Adds the catalogue's stations inside the bracket, in catalogue order.
void AddStations(int method, const Bracket& bracket, const SearchPoint& point, const StationCatalogue& catalogue,
                 bool withDates, std::vector<std::string>& rows) {
  const std::vector<double>& lats = catalogue.Latitudes();
  const std::vector<double>& lons = catalogue.Longitudes();
  const std::vector<GlobePoint>& points = catalogue.Points();
  const GlobePoint reference = GlobePoint::FromDegrees(point.lat, point.lon);
  auto add = [&](size_t k, double distance) { rows.push_back(StationRow(catalogue[k + 1], distance, withDates)); };
  if (method == 0) {
    for (size_t k = 0; k < lats.size(); ++k) {
      if (std::fabs(lats[k] - point.lat) > bracket.latHalfWidth || std::fabs(lons[k] - point.lon) > bracket.lonHalfWidth)
        continue;
      add(k, kEarthRadiusKm * CentralAngle(reference, points[k]));
    }
    return;
  }
  const double band = LatitudeBand(bracket.radius, point.lat);
  for (size_t k = 0; k < lats.size(); ++k) {
    if (std::fabs(lats[k] - point.lat) > band && std::fabs(lats[k]) <= 90) continue;
    double distance = kEarthRadiusKm * CentralAngle(reference, points[k]);
    if (distance <= bracket.radius) add(k, distance);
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
    if (!lists.ishd.empty() || catalogues.ishdStations.Count() == 0 || WideningEnds(method, bracket.value())) break;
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
