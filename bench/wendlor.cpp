// Loading the three station catalogues at their full capacities, and one radius search over them
// timed beside numpy doing the same search on the same stations: the program runs its own search,
// then the numpy script, and prints both figures and whether the two found the same stations.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "metdata/finder/Catalogues.h"
#include "metdata/finder/FinderState.h"
#include "metdata/finder/StationSearch.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/system/Process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLoadRuns = 3;
constexpr int kSearchRuns = 2000;
// Passed to the script as the fourth number of the station file, so this constant sets the run
// count on both the numpy side and the printed line.
constexpr int kNumpyRuns = 300;
// The point and radius stay text because the search takes them as box contents; WriteStations
// parses the same strings, so both searches start from identical numbers.
const char* const kLat = "35.4";
const char* const kLon = "-92.3";
const char* const kRadius = "100";

// Columns count from 1, so column 0 would wrap around in the unsigned subtraction. Text is written
// over what is there, and a short line is first padded with blanks: placing at column 8 after a
// six-character ID leaves column 7 blank.
std::string Place(std::string line, size_t column, const std::string& text) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
  return line;
}

// A signed or unsigned number in exactly width characters, zeros in front.
std::string Digits(long value, int width, bool sign) {
  char buffer[32];
  // The sign takes one of the width characters, so the digits get width - 1: -5000 in width 6
  // becomes "-05000".
  if (sign)
    std::snprintf(buffer, sizeof buffer, "%c%0*ld", value < 0 ? '-' : '+', width - 1, std::labs(value));
  else
    std::snprintf(buffer, sizeof buffer, "%0*ld", width, value);
  return buffer;
}

// A program folder with catalogues of spread-out stations, full to every table's capacity, in the
// layouts the loaders read (the ISHD one in its older fixed columns).
class CatalogueFolder {
 public:
  CatalogueFolder() : m_path(fs::temp_directory_path() / ("wendlor_bench_" + std::to_string(::getpid()))) {
    fs::create_directories(m_path);
    // A fixed seed gives the same stations from run to run, which keeps timings comparable.
    // Coordinates are drawn in thousandths of a degree.
    std::mt19937 random(7);
    std::uniform_int_distribution<long> lat(-89000, 89000), lon(-179000, 179000);
    std::ofstream iswo(m_path / wendlor::kIswoFile, std::ios::binary);
    for (int k = 0; k < wendlor::kIswoCapacity; ++k) {
      // Division drops the fraction towards zero, leaving whole degrees to which fixed minutes are
      // added below: -45678 becomes -45 and is written "04530S". A draw between -999 and 999
      // becomes 0 and gets N or E.
      long a = lat(random) / 1000, b = lon(random) / 1000;
      std::string line = Place("", 1, Digits(100000 + k, 6, false));
      line = Place(line, 8, "ISWO STATION " + std::to_string(k));
      line = Place(line, 53, "AR");
      line = Place(line, 56, "US");
      line = Place(line, 59, Digits(std::labs(a), 3, false) + "30" + (a < 0 ? "S" : "N"));
      line = Place(line, 66, Digits(std::labs(b), 3, false) + "15" + (b < 0 ? "W" : "E"));
      line = Place(line, 72, "   123");
      iswo << line << "\r\n";
    }
    std::ofstream qclcd(m_path / wendlor::kQclcdFile, std::ios::binary);
    qclcd << "WBAN|WMO|CallSign|Div|DivState|DivStation|Name|State|Location|Latitude|Longitude|GroundHeight|\r\n";
    // Decimal degrees here, unlike the other two files. The stream's default six significant
    // digits are enough to keep all three decimals, as in -123.456.
    for (int k = 0; k < wendlor::kQclcdCapacity; ++k)
      qclcd << Digits(10000 + k, 5, false) << "|1|X|1|01|0001|LCD STATION " << k << " XX|XX|PLACE|"
            << static_cast<double>(lat(random)) / 1000.0 << "|" << static_cast<double>(lon(random)) / 1000.0 << "|" << k % 3000 << "|\r\n";
    std::ofstream ishd(m_path / wendlor::kIshdFile, std::ios::binary);
    ishd << "USAF   WBAN  STATION NAME                  CTRY  ST CALL  LAT    LON     ELEV(.1M) BEGIN    END\r\n";
    for (int k = 0; k < wendlor::kIshdCapacity; ++k) {
      std::string line = Place("", 1, Digits(200000 + k, 6, false));
      line = Place(line, 8, "99999");
      line = Place(line, 14, "ISHD STATION " + std::to_string(k));
      line = Place(line, 44, "US");
      line = Place(line, 50, "TX");
      // Thousandths of a degree as signed integers. The drawn ranges just fit: five digits and a
      // sign for latitude, six and a sign for longitude.
      line = Place(line, 59, Digits(lat(random), 6, true));
      line = Place(line, 66, Digits(lon(random), 7, true));
      line = Place(line, 74, "+00123");
      line = Place(line, 84, "19730101 20121231");
      ishd << line << "\r\n";
    }
  }
  ~CatalogueFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  std::string Path() const { return m_path.string(); }
  // Builds a path without creating anything. The files exchanged with the script are placed here
  // too, so they go when the folder does, also on an early return from main.
  std::string File(const char* name) const { return (m_path / name).string(); }

 private:
  fs::path m_path;
};

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Timing {
  double median = 0, fastest = 0;
};

// Times each call separately, in milliseconds. There must be at least one run, since the first
// element is read unconditionally. For an even count the median is the upper of the middle two:
// 2000 runs take index 1000.
template <class Run>
Timing Time(int runs, Run run) {
  std::vector<double> ms;
  for (int k = 0; k < runs; ++k) {
    Clock::time_point start = Clock::now();
    run();
    ms.push_back(Milliseconds(Clock::now() - start));
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.front()};
}

// (station ID, whole kilometres) of each row, in a fixed order for comparing.
using Found = std::vector<std::pair<std::string, std::string>>;

Found FromRows(const std::vector<std::string>& rows) {
  Found found;
  for (const std::string& row : rows) {
    std::vector<std::string> fields = base::Split(row, '\t');
    // Field 0 is the ID and field 3 the distance; at() throws on a row with fewer fields instead
    // of reading past the end.
    found.emplace_back(fields.at(0), fields.at(3));
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The numpy script's line of "index:distance" pairs, as our rows name them.
Found FromNumpy(const std::string& line, const wendlor::StationCatalogue& catalogue) {
  Found found;
  std::istringstream pairs(line);
  std::string pair;
  while (pairs >> pair) {
    size_t colon = pair.find(':');
    size_t index = std::stoul(pair.substr(0, colon));
    // The script counts stations from 0 and the catalogue from 1, so the pair "4:12.6" names
    // catalogue entry 5. The distance is formatted to a whole-number text to match the rows.
    found.emplace_back(catalogue[index + 1].id, base::FormatPattern(std::stod(pair.substr(colon + 1)), "0"));
  }
  std::sort(found.begin(), found.end());
  return found;
}

void WriteStations(const std::string& path, const wendlor::Catalogues& catalogues) {
  const wendlor::StationCatalogue* tables[] = {&catalogues.iswoStations, &catalogues.qclcdStations,
                                               &catalogues.ishdStations};
  // The file is a plain run of doubles: latitude, longitude, radius, run count, three station
  // counts, then for each table its latitudes followed by its longitudes. The script has to read
  // this same order.
  std::vector<double> data = {base::ReadNumber(kLat), base::ReadNumber(kLon), base::ReadNumber(kRadius),
                              static_cast<double>(kNumpyRuns)};
  for (const auto* table : tables) data.push_back(static_cast<double>(table->Count()));
  for (const auto* table : tables) {
    data.insert(data.end(), table->Latitudes().begin(), table->Latitudes().end());
    data.insert(data.end(), table->Longitudes().begin(), table->Longitudes().end());
  }
  // The script reads little-endian doubles, the byte order of this machine.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size() * sizeof(double)));
}

int Fail(const std::string& text) {
  std::fprintf(stderr, "bench_wendlor: %s\n", text.c_str());
  return 1;
}

}  // namespace

int main() {
  CatalogueFolder folder;
  wendlor::FinderState finder;
  bool loaded = true;
  Timing load = Time(kLoadRuns, [&] {
    std::string ishdFolder;
    auto iswo = wendlor::LoadIswoStations(folder.Path());
    auto qclcd = wendlor::LoadQclcdStations(folder.Path());
    auto ishd = wendlor::LoadIshdStations(folder.Path(), "no", ishdFolder);
    if (!iswo || !qclcd || !ishd || ishd->value.Upper() != static_cast<size_t>(wendlor::kIshdCapacity)) {
      // A lambda cannot return from main, so failure is left in a flag that is checked once the
      // timing is over.
      loaded = false;
      return;
    }
    // Building the catalogues from the loaded tables counts as part of the load time. Each run
    // replaces the previous catalogues, and the last set serves the search.
    finder.catalogues.iswoStations = wendlor::StationCatalogue(std::move(iswo->value));
    finder.catalogues.qclcdStations = wendlor::StationCatalogue(std::move(qclcd->value));
    finder.catalogues.ishdStations = wendlor::StationCatalogue(std::move(ishd->value));
  });
  if (!loaded) return Fail("the catalogues did not load whole");

  wendlor::SearchBoxes boxes;
  wendlor::ResultLists lists;
  bool searched = true;
  auto search = [&] {
    // Refilled on each run because the search can leave another radius in the boxes; without this
    // a later run would start from the earlier run's final radius instead of 100.
    boxes = {kLat, kLon, "1", "2", kRadius};
    auto point = wendlor::ReadSearchPoint(boxes, finder);
    auto found = point ? wendlor::FindStations(1, point.value(), boxes, finder)
                       : base::Result<wendlor::ResultLists, wendlor::SearchError>(point.error());
    if (!found) {
      searched = false;
      return;
    }
    lists = std::move(found.value());
  };
  Time(20, search);  // warm-up
  Timing ours = Time(kSearchRuns, search);
  if (!searched) return Fail("the search did not finish");

  const std::string stations = folder.File("stations.f64"), result = folder.File("numpy.txt");
  WriteStations(stations, finder.catalogues);
  sys::StartOptions wait;
  // The result file and exit code are needed next, so the script must have finished.
  wait.wait = sys::StartWait::Wait;
  sys::StartResult numpy = sys::StartProgram({"/usr/bin/python3", NUMPY_SEARCH_SCRIPT, stations, result}, wait);
  if (!numpy.started) return Fail("python3 could not start: " + numpy.errorText);
  if (numpy.exitCode != 0) return Fail("the numpy script failed (exit code " + std::to_string(numpy.exitCode) + ")");
  std::ifstream in(result);
  Timing theirs;
  double numpyRadius = 0;
  in >> theirs.median >> theirs.fastest >> numpyRadius;
  std::string line;
  // Extraction stops before the line end. This consumes the rest of the first line, so the next
  // getline gets the first table's pairs.
  std::getline(in, line);
  const wendlor::StationCatalogue* tables[] = {&finder.catalogues.iswoStations, &finder.catalogues.qclcdStations,
                                               &finder.catalogues.ishdStations};
  // Same order as the tables above and as WriteStations; the ncdc rows belong to the QCLCD
  // catalogue.
  const std::vector<std::string>* rows[] = {&lists.iswo, &lists.ncdc, &lists.ishd};
  // Agreement includes the radius at which both searches ended, compared as text.
  bool same = boxes.radius == base::NumberTextTrimmed(numpyRadius);
  size_t listed = 0;
  for (int k = 0; k < 3; ++k) {
    std::getline(in, line);
    // After a mismatch the comparison is skipped, but the lines are still read and the rows still
    // counted.
    same = same && FromRows(*rows[k]) == FromNumpy(line, *tables[k]);
    listed += rows[k]->size();
  }
  if (!in) return Fail("the numpy script's result could not be read");

  size_t stationCount = tables[0]->Count() + tables[1]->Count() + tables[2]->Count();
  std::printf("load of the three catalogues (%zu stations): %.1f ms (fastest of %d)\n", stationCount, load.fastest,
              kLoadRuns);
  std::printf("radius search around %s, %s from %s km to %s km, %zu stations listed:\n", kLat, kLon, kRadius,
              boxes.radius.c_str(), listed);
  std::printf("  wendlor  median %.4f ms, fastest %.4f ms (%d runs)\n", ours.median, ours.fastest, kSearchRuns);
  std::printf("  numpy    median %.4f ms, fastest %.4f ms (%d runs)\n", theirs.median, theirs.fastest, kNumpyRuns);
  std::printf("  same stations and distances: %s\n", same ? "yes" : "NO");
  // A disagreement also fails the program, after the figures have been printed.
  return same ? 0 : 1;
}
