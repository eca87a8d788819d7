/*
 * Builds the search report as lines of text and writes them to a file. The lines open with the
 * reference point, then the bracket for a known search method, then a blank line and the included
 * lists in fixed order. Building and writing are separate steps: the first takes texts and rows as
 * given and touches no file.
 */
#include "metdata/finder/SearchReport.h"

#include "metdata/finder/FinderText.h"
#include "platform/base/Text.h"

namespace wendlor {

namespace {

void AddList(std::vector<std::string>& lines, const std::vector<std::string>& rows, const char* kind) {
  lines.push_back("==================== " + std::to_string(rows.size()) + " " + kind +
                  " stations in search ====================");
  // An empty list still gets its title with a count of 0, but no column heading.
  if (rows.empty()) return;
  lines.push_back(" ID \t     StationName   \t  Country \t Dist(km) \t Elev(m) \t Lat  \t  Lon");
  lines.insert(lines.end(), rows.begin(), rows.end());
}

}  // namespace

std::vector<std::string> SearchReportLines(const SearchBoxes& boxes, const std::string& searchMethod,
                                           const ResultLists& lists, const ReportLists& include) {
  std::vector<std::string> lines;
  lines.push_back("REFERENCE LOCATION FOR DISTANCES:             LAT=" + base::Trim(boxes.rLat) +
                  "  LON=" + base::Trim(boxes.rLon));
  // 0xB1 and 0xB0 are the plus-minus and degree signs of the file's code page.
  if (searchMethod == "radius")
    lines.push_back("  STATIONS WITHIN RADIUS:  " + base::Trim(boxes.radius) + " km");
  else if (searchMethod == "lat-lon")
    lines.push_back("  STATIONS WITHIN:  \xB1 " + base::Trim(boxes.degLat) + "\xB0 LAT     \xB1 " +
                    base::Trim(boxes.degLon) + "\xB0 LON");
  lines.push_back("");
  if (include.iswo) AddList(lines, lists.iswo, "ISWO");
  if (include.ncdc) AddList(lines, lists.ncdc, "NCDC");
  if (include.ishd) AddList(lines, lists.ishd, "ISHD");
  return lines;
}

base::Status<base::FileError> WriteSearchReport(const std::string& path, const std::vector<std::string>& lines) {
  auto written = base::WriteLines(path, lines);
  if (written) return written;
  // The error kind is passed on, while the message is replaced by one that names the report.
  return base::Error<base::FileError>{written.error().kind,
                                      "The search report could not be written:" + msgBreak + path, path};
}

}  // namespace wendlor
