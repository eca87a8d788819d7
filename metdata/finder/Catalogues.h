#pragma once
// The three station catalogues and the country list: records, line parsers and loaders.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metdata/finder/Notice.h"
#include "platform/base/Array1.h"
#include "platform/base/Result.h"

namespace wendlor {

// One catalogue station; every field is fixed-length text, left-aligned and blank-padded.
struct StationRecord {
  std::string id = std::string(6, ' ');
  std::string name = std::string(45, ' ');
  std::string state = std::string(2, ' ');
  std::string country = std::string(2, ' ');
  std::string lat = std::string(6, ' ');
  std::string lon = std::string(6, ' ');
  std::string elev = std::string(6, ' ');
  std::string beginDate = std::string(8, ' ');
  std::string endDate = std::string(8, ' ');
  bool operator==(const StationRecord&) const = default;
};

struct CountryRange {
  std::string idLow = std::string(6, ' ');
  std::string idHigh = std::string(6, ' ');
  std::string group = std::string(30, ' ');
  std::string countryName = std::string(60, ' ');
  bool operator==(const CountryRange&) const = default;
};

inline constexpr int kIswoCapacity = 6000;
inline constexpr int kQclcdCapacity = 6000;
inline constexpr int kIshdCapacity = 32000;
inline constexpr int kCountryCapacity = 300;

inline constexpr const char* kIswoFile = "stnlist.iswo.txt";
inline constexpr const char* kQclcdFile = "stnlist.qclcd.txt";
inline constexpr const char* kIshdFile = "stnlist.ishd.txt";
inline constexpr const char* kCountryFile = "ctrylist.txt";

// The ISHD station history comes in two layouts of fixed columns: the older one with positions in
// thousandths of a degree and elevations in tenths of a metre, and the one published now with
// decimal degrees and metres written with a point, in columns of their own.
enum class IshdLayout { Thousandths, Decimal };
// The layout of the list's lines: by its header line ("... ELEV(.1M) ..." or "... ELEV(M) ..."),
// else by the first station line; nullopt when the lines fit neither.
std::optional<IshdLayout> IshdLayoutOf(const std::vector<std::string>& lines);

void ParseIswoStationLine(StationRecord& record, std::string_view line);
// The state is field 8 when that holds a two-letter code, as the published list has it; else the
// end of field 7, where older lists carried it.
void ParseQclcdStationLine(StationRecord& record, std::string_view line);
void ParseIshdStationLine(StationRecord& record, std::string_view line, IshdLayout layout);
void ParseCountryLine(CountryRange& range, std::string_view line);

// True when the station's latitude and longitude are numbers; a station without them cannot be
// searched, so the loaders leave it out and count it in a warning.
bool HasPosition(const StationRecord& station);

// Which lines of each file are records.
bool IsIswoStationLine(std::string_view line);
bool IsQclcdStationLine(std::string_view line);
bool IsIshdStationLine(std::string_view line, IshdLayout layout);
bool IsCountryLine(std::string_view line);

// UnknownLayout: a station history in neither layout, refused with a message naming it.
enum class CatalogueError { NotFound, Unreadable, UnknownLayout };

// The loaded tables hold exactly their count of elements (1 to Upper()). A file with more records
// than its table takes loads up to the capacity, with a warning naming the file. A missing file
// gives NotFound with "File not found:" and the path, which the caller treats as fatal.
using StationTable = base::Array1<StationRecord>;
using CountryTable = base::Array1<CountryRange>;

base::Result<Loaded<StationTable>, CatalogueError> LoadIswoStations(const std::string& programFolder);
base::Result<Loaded<StationTable>, CatalogueError> LoadQclcdStations(const std::string& programFolder);
base::Result<Loaded<CountryTable>, CatalogueError> LoadCountries(const std::string& programFolder);
// The list is read in the layout IshdLayoutOf finds in it; one in neither gives UnknownLayout.
// filter "yes" keeps only the stations with a downloaded archive "<USAF or WBAN>.*.zip" in
// ishdFolder (which is tidied as FindFilesWithExt does); the first warning then says how many
// archives it found (a box with no icon).
base::Result<Loaded<StationTable>, CatalogueError> LoadIshdStations(const std::string& programFolder,
                                                                    std::string_view filter,
                                                                    std::string& ishdFolder);

}  // namespace wendlor
