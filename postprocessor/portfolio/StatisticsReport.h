#pragma once
// The reports of the profile statistics: the Overall Statistics text, and the rows of the
// Statistics Table in their sheet "Statistics".
#include <array>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/spreadsheet/WorkbookWriter.h"

namespace vesk {

// A window's sums: absolute differences, squared differences, values compared (0 = none).
using StatisticsSums = std::array<double, 3>;

// One line per window with compared values ("(*)window " marks the calling window), an empty
// line, and the pooled "   Overall:  " line; lines end in CR LF, the last one does not. sums[0]
// is unused: windows count from 1.
std::string OverallStatisticsText(int callingWindow, const std::vector<StatisticsSums>& sums);

struct StatisticsRow {
  double day = 0;
  double meanAbsolute = 0, rootMeanSquare = 0;
  std::string label;
  double location = 0;
};

// Ascending by day and, within a day, by location, by the exchanges of the table's own sort,
// which keeps no order of equal rows.
void SortStatisticsRows(std::vector<StatisticsRow>& rows);

// The sheet "Statistics": the headings in row 1, then a row per profile (day, differences,
// legend text); the location is not written.
spreadsheet::WorkbookWriter StatisticsWorkbook(const std::vector<StatisticsRow>& rows);

}  // namespace vesk
