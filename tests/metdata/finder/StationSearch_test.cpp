/*
 * Checks the station search around a reference point, by radius or by a latitude and longitude
 * box. The tests fill the catalogues in FinderState; Find then reads the point from the typed
 * boxes and runs the search, which returns one list per catalogue. When no ISHD station is in
 * reach, the search doubles its reach and writes the new size back into the boxes, so the tests
 * look at the boxes as well as the lists. The last test compares the radius search with measuring
 * each station in turn.
 */
#include "metdata/finder/StationSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "metdata/finder/Distance.h"
#include "metdata/finder/ListSort.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace wendlor {
namespace {

// Pads each field to a fixed width, so an ID of five characters becomes "13963 " and keeps its
// blank in the result row.
StationRecord Station(const std::string& id, const std::string& name, const std::string& state,
                      const std::string& country, const std::string& lat, const std::string& lon,
                      const std::string& elev = "") {
  StationRecord s;
  s.id = base::PadRight(id, 6);
  s.name = base::PadRight(name, 45);
  s.state = base::PadRight(state, 2);
  s.country = base::PadRight(country, 2);
  s.lat = base::PadRight(lat, 6);
  s.lon = base::PadRight(lon, 6);
  s.elev = base::PadRight(elev, 6);
  return s;
}

// The table counts from 1, so stations[0] goes into slot 1.
StationCatalogue Table(std::vector<StationRecord> stations) {
  StationTable table(stations.size());
  for (size_t k = 0; k < stations.size(); ++k) table[k + 1] = stations[k];
  return StationCatalogue(std::move(table));
}

std::string Field(const std::string& row, size_t field) { return base::Split(row, '\t').at(field); }

class StationSearchTest : public ::testing::Test {
 protected:
  // From the point 35.4, -92.3 the ISWO station NEAR is 0.1 degrees away and LITTLE ROCK about 74
  // km, while BERLIN must stay out of reach. The one ISHD station lies beyond the first 100 km, so
  // a radius search has to widen.
  StationSearchTest() {
    state.catalogues.iswoStations = Table({
        Station("723403", "LITTLE ROCK", "AR", "US", "34.733", "-92.23", "78"),
        Station("103840", "BERLIN", "", "GM", "52.466", "13.4", "49"),
        Station("722230", "NEAR", "AR", "US", "35.5", "-92.3", "12.3"),
    });
    state.catalogues.qclcdStations = Table({Station("13963", "LITTLE ROCK - AR", "AR", "US", "34.727", "-92.23", "")});
    state.catalogues.ishdStations = Table({Station("723403", "FAR ISHD", "AR", "US", "36.9", "-92.3", "-5")});
    boxes = {"35.4", "-92.3", "1", "2", "100"};
  }
  // Both steps of a Find command: the reference point, then the search.
  base::Result<ResultLists, SearchError> Find(int method, SearchBoxes& b) {
    // The point has to be read first; an error there ends the command before FindStations runs.
    auto point = ReadSearchPoint(b, state);
    if (!point) return point.error();
    return FindStations(method, point.value(), b, state);
  }
  FinderState state;
  SearchBoxes boxes;
  ResultLists lists;
};

TEST_F(StationSearchTest, RadiusDoublesUntilAnIshdStationIsInAndListsAscend) {
  auto found = Find(1, boxes);
  ASSERT_TRUE(found.ok());
  lists = found.value();
  // The ISHD station lies 1.5 degrees north, about 167 km: 100 is doubled once.
  EXPECT_EQ(boxes.radius, "200");
  EXPECT_EQ(state.searchMethod, "radius");
  EXPECT_EQ(state.refLat, "35.4");
  EXPECT_EQ(state.sortAscending, "yes");
  ASSERT_EQ(lists.iswo.size(), 2u);
  // The row holds ID, name with state, country, distance in whole km, elevation, latitude and
  // longitude. A tenth of a degree of latitude is about 11.1 km, shown as 11.
  EXPECT_EQ(lists.iswo[0], "722230\tNEAR, AR\tUS\t11\t12.3\t35.500\t-92.300");
  EXPECT_EQ(Field(lists.iswo[1], 0), "723403");
  ASSERT_EQ(lists.ncdc.size(), 1u);
  EXPECT_EQ(Field(lists.ncdc[0], 0), "13963 ");  // a 5-character ID keeps its blank
  ASSERT_EQ(lists.ishd.size(), 1u);
  EXPECT_EQ(lists.ishd[0], "723403\tFAR ISHD, AR\tUS\t167\t-5\t36.900\t-92.300\t        \t        ");
}

TEST_F(StationSearchTest, BoxBoundsAreInclusiveAndLongitudesDoNotWrap) {
  // The box runs from 34.4 to 36.4 and from -94.3 to -90.3, so CORNER lies on two bounds at once
  // and 36.41 is just outside.
  state.catalogues.iswoStations = Table({
      Station("1", "CORNER", "", "GM", "36.4", "-90.3"),
      Station("2", "OUTSIDE", "", "GM", "36.41", "-90.3"),
      Station("3", "WRAP", "", "GM", "35.4", "-179.5"),
  });
  // An ISHD station on the point itself keeps the box from growing, which would let OUTSIDE in.
  state.catalogues.ishdStations = Table({Station("9", "IN", "", "GM", "35.4", "-92.3")});
  auto found = Find(0, boxes);
  ASSERT_TRUE(found.ok());
  lists = found.value();
  EXPECT_EQ(state.searchMethod, "lat-lon");
  ASSERT_EQ(lists.iswo.size(), 1u);
  EXPECT_EQ(Field(lists.iswo[0], 1), "CORNER");  // not a US station: no state after the name

  // The box now reaches to 181.5. The meridian -179.5 is the same as 180.5, but it is compared as
  // it stands, so WRAP stays out.
  boxes.rLon = "179.5";
  state.catalogues.ishdStations = Table({Station("9", "EAST", "", "GM", "35.4", "179")});
  found = Find(0, boxes);
  ASSERT_TRUE(found.ok());
  lists = found.value();
  EXPECT_TRUE(lists.iswo.empty());
  EXPECT_EQ(boxes.degLon, "2");
}

TEST_F(StationSearchTest, DoublingEndsWhenItCanFindNothingMore) {
  struct Case { const char* name; int method; StationCatalogue ishd; SearchBoxes boxes; SearchBoxes after; };
  // Each case gives the boxes before and after the search. Both offsets of a box double together:
  // eight steps take 1 to 256 and 2 to 512. For the antipode 100 doubles to 12800, still short of
  // 20003 km, and then to 25600. A size of zero or less can never reach a station by doubling, so
  // it must end the search at once.
  const Case cases[] = {
      // No ISHD station at all: the first pass stands.
      {"empty table", 1, StationCatalogue(), {"35.4", "-92.3", "1", "2", "100"}, {"35.4", "-92.3", "1", "2", "100"}},
      // A radius of zero never grows.
      {"zero radius", 1, Table({Station("9", "X", "", "GM", "0", "0")}), {"35.4", "-92.3", "1", "2", "0"},
       {"35.4", "-92.3", "1", "2", "0"}},
      {"negative box", 0, Table({Station("9", "X", "", "GM", "0", "0")}), {"35.4", "-92.3", "-1", "2", "100"},
       {"35.4", "-92.3", "-1", "2", "100"}},
      // A position no box on the globe holds: doubling stops once the box covers the globe.
      {"box covers globe", 0, Table({Station("9", "X", "", "GM", "500", "0")}), {"0", "0", "1", "2", "100"},
       {"0", "0", "256", "512", "100"}},
      // The antipode is found once the radius passes half the circumference.
      {"antipode", 1, Table({Station("9", "X", "", "GM", "-35.4", "87.7")}), {"35.4", "-92.3", "1", "2", "100"},
       {"35.4", "-92.3", "1", "2", "25600"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.catalogues.ishdStations = c.ishd;
    SearchBoxes b = c.boxes;
    auto found = Find(c.method, b);
    ASSERT_TRUE(found.ok());
    lists = found.value();
    EXPECT_EQ(b.degLat, c.after.degLat);
    EXPECT_EQ(b.degLon, c.after.degLon);
    EXPECT_EQ(b.radius, c.after.radius);
  }
  // This reads the lists of the last case, so the antipode has to stay at the end of the table.
  EXPECT_EQ(Field(lists.ishd.at(0), 3), "20003");
}

TEST_F(StationSearchTest, BadBoxesGiveTheirMessageAndChangeNothing) {
  // A good search first sets the method to "radius", so the cases below can show that a failed one
  // leaves it alone.
  ASSERT_TRUE(Find(1, boxes).ok());
  const std::string searchMethod = state.searchMethod;
  struct Case { SearchBoxes boxes; int method; SearchError kind; const char* message; };
  const Case cases[] = {
      {{"abc", "-92.3", "1", "2", "100"}, 1, SearchError::LatitudeNotNumeric, "LAT must be numeric!"},
      {{"35.4", "", "1", "2", "100"}, 1, SearchError::LongitudeNotNumeric, "LON must be numeric!"},
      {{"35.4", "-92.3", "x", "2", "100"}, 0, SearchError::LatOffsetNotNumeric, "Lat offset is not numeric!"},
      {{"35.4", "-92.3", "1", "2..", "100"}, 0, SearchError::LonOffsetNotNumeric, "Lon offset is not numeric!"},
      {{"35.4", "-92.3", "1", "2", "1,000"}, 1, SearchError::RadiusNotNumeric, "Radius is not numeric!"},
      {{"35.4", "-92.3", "1", "2", "100"}, 2, SearchError::NoMethod,
       "No bracketing method (radius or lat-lon) selected!."},
      {{"  ", "-92.3", "1", "2", "100"}, 1, SearchError::NoLatitude, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SearchBoxes b = c.boxes;
    // Find takes the copy by reference, so a size changed before the error would show in it.
    auto found = Find(c.method, b);
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error().kind, c.kind);
    EXPECT_EQ(found.error().message, c.message);
    EXPECT_EQ(b.degLat, c.boxes.degLat);
    EXPECT_EQ(b.radius, c.boxes.radius);
    EXPECT_EQ(state.searchMethod, searchMethod);
  }
}

// The rows of the stations within the radius by measuring every one, sorted as the search sorts.
std::vector<std::string> MeasuredOneByOne(const StationCatalogue& catalogue, const SearchPoint& point, double radius) {
  // Measuring each station takes no short cut, which makes this the yardstick for the search. The
  // rows are built and sorted in full, so a comparison covers their text and order too.
  std::vector<std::string> rows;
  for (size_t k = 1; k <= catalogue.Count(); ++k) {
    const StationRecord& s = catalogue[k];
    double distance = GreatCircleDistance(point.lat, point.lon, base::ReadNumber(s.lat), base::ReadNumber(s.lon), "KM");
    // The bound is inclusive: a station exactly at the radius is taken in.
    if (distance <= radius) rows.push_back(StationRow(s, distance, false));
  }
  std::string ascending = "no";
  SortList(3, rows, 7, ascending);
  return rows;
}

TEST_F(StationSearchTest, ARadiusSearchListsExactlyTheStationsThatMeasuringEachOneTakesIn) {
  // The fixed seed gives the same stations on each run of a build, so a failure can be repeated.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> lat(-90, 90), lon(-180, 180);
  std::vector<StationRecord> stations;
  for (int k = 0; k < 3000; ++k)
    stations.push_back(Station(std::to_string(100000 + k), "S", "", "GM", base::NumberTextTrimmed(lat(random)),
                               base::NumberTextTrimmed(lon(random))));
  // Near the rim of the radii below, at the poles, on the point, and past the globe's latitudes.
  for (const char* edgeLat : {"36.3", "34.5", "36.299", "36.301", "34.501", "34.499", "37.198", "37.2", "90", "-90",
                              "89.9", "35.4", "500", "-95", "180"})
    stations.push_back(Station("9", "EDGE", "", "GM", edgeLat, "-92.3"));
  state.catalogues.iswoStations = Table(stations);
  state.catalogues.qclcdStations = StationCatalogue();
  state.catalogues.ishdStations = StationCatalogue();  // no ISHD station: no widening

  // Seventeen significant digits bring a double back unchanged when it is read, so the radius box
  // holds the exact distance. With fewer digits the radius could fall just short of the station on
  // the rim.
  auto exactText = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return std::string(text);
  };
  struct Case { double lat, lon; std::string radius; };
  // The radii end exactly on a station, take in none (-5) or span nearly the whole globe; the
  // points include two close to the poles and one at latitude 95, past them.
  const Case cases[] = {
      {35.4, -92.3, exactText(GreatCircleDistance(35.4, -92.3, 36.3, -92.3, "KM"))},
      {35.4, -92.3, exactText(GreatCircleDistance(35.4, -92.3, 34.5, -92.3, "KM"))},
      {35.4, -92.3, exactText(GreatCircleDistance(35.4, -92.3, 37.2, -92.3, "KM"))},
      {35.4, -92.3, "100"},
      {35.4, -92.3, "0"},
      {35.4, -92.3, "-5"},
      {89.9, 10, "300"},
      {-89.5, 0, "150"},
      {95, -92.3, "1000"},
      {0, 0, "20003"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lat) + " " + c.radius);
    SearchBoxes b{base::NumberTextTrimmed(c.lat), base::NumberTextTrimmed(c.lon), "1", "2", c.radius};
    auto found = Find(1, b);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found->iswo, MeasuredOneByOne(state.catalogues.iswoStations, {c.lat, c.lon}, base::ReadNumber(c.radius)));
  }
  // A radius reaching exactly to a station on the meridian takes it in, north and south alike.
  SearchBoxes rim{"35.4", "-92.3", "1", "2", cases[0].radius};
  auto found = Find(1, rim);
  ASSERT_TRUE(found.ok());
  // Both lie 0.9 degrees from the point, but the radius was measured to the northern one, so the
  // southern one must not be lost to rounding.
  for (const char* rimLat : {"36.300", "34.500"}) {
    EXPECT_TRUE(std::any_of(found->iswo.begin(), found->iswo.end(),
                            [&](const std::string& row) { return Field(row, 5) == rimLat; }))
        << rimLat;
  }
}

}  // namespace
}  // namespace wendlor
