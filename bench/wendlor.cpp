// Loading the three station catalogues at their full capacities, and one radius search over them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "metdata/finder/Catalogues.h"
#include "metdata/finder/StationSearch.h"

namespace {

namespace fs = std::filesystem;

std::string Place(std::string line, size_t column, const std::string& text) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
  return line;
}

std::string Digits(long value, int width, bool sign) {
  char buffer[32];
  if (sign)
    std::snprintf(buffer, sizeof buffer, "%+0*ld", width, value);
  else
    std::snprintf(buffer, sizeof buffer, "%0*ld", width, value);
  return buffer;
}

// A program folder with catalogues of spread-out stations, full to every table's capacity.
class CatalogueFolder {
 public:
  CatalogueFolder() : m_path(fs::temp_directory_path() / "wendlor_bench_catalogues") {
    fs::create_directories(m_path);
    std::mt19937 random(7);
    std::uniform_int_distribution<long> lat(-89000, 89000), lon(-179000, 179000);
    std::ofstream iswo(m_path / wendlor::kIswoFile, std::ios::binary);
    for (int k = 0; k < wendlor::kIswoCapacity; ++k) {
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
    for (int k = 0; k < wendlor::kQclcdCapacity; ++k)
      qclcd << Digits(10000 + k, 5, false) << "|1|X|1|01|0001|LCD STATION " << k << " XX|XX|PLACE|"
            << lat(random) / 1000.0 << "|" << lon(random) / 1000.0 << "|" << k % 3000 << "|\r\n";
    std::ofstream ishd(m_path / wendlor::kIshdFile, std::ios::binary);
    ishd << "USAF   WBAN  STATION NAME\r\n";
    for (int k = 0; k < wendlor::kIshdCapacity; ++k) {
      std::string line = Place("", 1, Digits(200000 + k, 6, false));
      line = Place(line, 8, "99999");
      line = Place(line, 14, "ISHD STATION " + std::to_string(k));
      line = Place(line, 44, "US");
      line = Place(line, 50, "TX");
      line = Place(line, 59, Digits(lat(random), 5, true));
      line = Place(line, 66, Digits(lon(random), 6, true));
      line = Place(line, 74, "+00123");
      line = Place(line, 84, "19730101 20121231");
      ishd << line << "\r\n";
    }
  }
  ~CatalogueFolder() {
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  std::string Path() const { return m_path.string(); }

 private:
  fs::path m_path;
};

const CatalogueFolder& Folder() {
  static const CatalogueFolder folder;
  return folder;
}

void LoadThreeCatalogues(benchmark::State& state) {
  const std::string folder = Folder().Path();
  for (auto _ : state) {
    std::string ishdFolder;
    auto iswo = wendlor::LoadIswoStations(folder);
    auto qclcd = wendlor::LoadQclcdStations(folder);
    auto ishd = wendlor::LoadIshdStations(folder, "no", ishdFolder);
    if (!iswo || !qclcd || !ishd || ishd->Upper() != static_cast<size_t>(wendlor::kIshdCapacity)) {
      state.SkipWithError("catalogues did not load whole");
      return;
    }
    benchmark::DoNotOptimize(ishd->Upper());
  }
}
BENCHMARK(LoadThreeCatalogues)->Unit(benchmark::kMillisecond);

void RadiusSearch(benchmark::State& state) {
  const std::string folder = Folder().Path();
  wendlor::FinderState finder;
  std::string ishdFolder;
  finder.catalogues.iswoStations = wendlor::LoadIswoStations(folder).value();
  finder.catalogues.qclcdStations = wendlor::LoadQclcdStations(folder).value();
  finder.catalogues.ishdStations = wendlor::LoadIshdStations(folder, "no", ishdFolder).value();
  for (auto _ : state) {
    wendlor::SearchBoxes boxes{"35.4", "-92.3", "1", "2", "100"};
    wendlor::ResultLists lists;
    if (wendlor::FindStations(1, boxes, lists, finder) != wendlor::SearchResult::Done) {
      state.SkipWithError("search did not finish");
      return;
    }
    // One pass: at these densities an ISHD station lies within 100 km, so nothing doubles.
    if (boxes.radius != "100") state.counters["doubled"] = 1;
    benchmark::DoNotOptimize(lists.ishd.size());
  }
}
BENCHMARK(RadiusSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
