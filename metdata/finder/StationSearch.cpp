#include "metdata/finder/StationSearch.h"

#include <cmath>

#include "metdata/finder/Distance.h"
#include "metdata/finder/FinderText.h"
#include "metdata/finder/ListSort.h"
#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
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

void Warn(const std::string& text) { base::MsgBox(text, base::MsgButtons::OK, base::MsgIcon::Exclamation); }

struct Bracket {
  double latHalfWidth = 0, lonHalfWidth = 0, radius = 0;
};

bool ReadBracket(int method, const SearchBoxes& boxes, Bracket& bracket, FinderState& state) {
  if (method == 0) {
    if (!base::IsNumberText(boxes.degLat)) {
      Warn("Lat offset is not numeric!");
      return false;
    }
    if (!base::IsNumberText(boxes.degLon)) {
      Warn("Lon offset is not numeric!");
      return false;
    }
    bracket.latHalfWidth = base::ReadNumber(boxes.degLat);
    bracket.lonHalfWidth = base::ReadNumber(boxes.degLon);
    state.searchMethod = "lat-lon";
  } else if (method == 1) {
    if (!base::IsNumberText(boxes.radius)) {
      Warn("Radius is not numeric!");
      return false;
    }
    bracket.radius = base::ReadNumber(boxes.radius);
    state.searchMethod = "radius";
  }
  return true;
}

// True when doubling the bracket can find nothing new: it already covers the globe, or a width of
// zero or less would never grow.
bool WideningEnds(int method, const Bracket& bracket) {
  if (method == 0)
    return (bracket.latHalfWidth >= kLargestLatHalfWidth && bracket.lonHalfWidth >= kLargestLonHalfWidth) ||
           bracket.latHalfWidth <= 0 || bracket.lonHalfWidth <= 0;
  return bracket.radius >= kLargestRadiusKm || bracket.radius <= 0;
}

// Adds the catalogue's stations inside the bracket; false on a station position that is no number.
bool AddStations(int method, const Bracket& bracket, double refLat, double refLon, const StationTable& table,
                 bool withDates, std::vector<std::string>& rows) {
  for (size_t k = 1; k <= table.Upper(); ++k) {
    const StationRecord& station = table[k];
    if (!base::IsNumberText(station.lat) || !base::IsNumberText(station.lon)) {
      Warn("Error 13" + msgBreak + "Type mismatch" + msgBreak + " finding stations.");
      return false;
    }
    double lat = base::ReadNumber(station.lat), lon = base::ReadNumber(station.lon);
    double distance = 0;
    if (method == 0) {
      if (std::fabs(lat - refLat) > bracket.latHalfWidth || std::fabs(lon - refLon) > bracket.lonHalfWidth) continue;
      distance = GreatCircleDistance(refLat, refLon, lat, lon, "KM");
    } else {
      distance = GreatCircleDistance(refLat, refLon, lat, lon, "KM");
      if (distance > bracket.radius) continue;
    }
    rows.push_back(StationRow(station, distance, withDates));
  }
  return true;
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

SearchResult FindStations(int method, SearchBoxes& boxes, ResultLists& lists, FinderState& state) {
  std::string rLat = base::Trim(boxes.rLat);
  if (rLat.empty()) return SearchResult::NotRun;
  if (!base::IsNumberText(rLat)) {
    Warn("LAT must be numeric!");
    return SearchResult::NotRun;
  }
  state.refLat = rLat;
  std::string rLon = base::Trim(boxes.rLon);
  if (!base::IsNumberText(rLon)) {
    Warn("LON must be numeric!");
    return SearchResult::NotRun;
  }
  state.refLon = rLon;
  state.sortAscending = "no";
  if (method != 0 && method != 1) {
    Warn("No bracketing method (radius or lat-lon) selected!.");
    return SearchResult::Stopped;
  }
  double refLat = base::ReadNumber(rLat), refLon = base::ReadNumber(rLon);
  const Catalogues& catalogues = state.catalogues;
  for (;;) {
    Bracket bracket;
    if (!ReadBracket(method, boxes, bracket, state)) return SearchResult::Stopped;
    lists = ResultLists{};
    if (!AddStations(method, bracket, refLat, refLon, catalogues.iswoStations, false, lists.iswo) ||
        !AddStations(method, bracket, refLat, refLon, catalogues.qclcdStations, false, lists.ncdc) ||
        !AddStations(method, bracket, refLat, refLon, catalogues.ishdStations, true, lists.ishd))
      return SearchResult::Stopped;
    if (!lists.ishd.empty() || catalogues.ishdStations.Upper() == 0 || WideningEnds(method, bracket)) break;
    if (method == 0) {
      boxes.degLat = base::NumberTextTrimmed(2 * bracket.latHalfWidth);
      boxes.degLon = base::NumberTextTrimmed(2 * bracket.lonHalfWidth);
    } else {
      boxes.radius = base::NumberTextTrimmed(2 * bracket.radius);
    }
  }
  SortByDistance(lists, state);
  return SearchResult::Done;
}

}  // namespace wendlor
