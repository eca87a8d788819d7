#pragma once
// The hydrograph files of an Animation window's hydrograph panel, in their two forms: a model
// input file in fixed columns (three head lines, then the day in columns 1-8 and the value in
// columns 9-16), and, for a name containing ".TXT" in any case, a text file of month/day, year and
// value tokens whose lines 2 and 3 hold the panel's title and Y title. Also the range of days and
// values the panel's automatic scales are built from.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Calendar.h"
#include "platform/base/Result.h"

namespace vesk {

struct HydrographPoint {
  double day = 0;  // model day
  double value = 0;
};

struct HydrographSeries {
  bool tokenForm = false;
  std::string firstLine;  // line 1 trimmed: the panel title of a fixed-column file
  std::string title;      // token form: line 2 as it stands
  std::string yTitle;     // token form: line 3, its first "^3" turned into the superscript three
  std::vector<HydrographPoint> points;
};

enum class HydrographError { CannotRead };

// The token form is chosen by the name: ".TXT" anywhere in it, in any case (".csv" files are read
// in fixed columns).
bool IsTokenHydrographFile(std::string_view path);

// The first "^3" of the text becomes "³" (byte 0xB3); the rest stays as it was.
std::string WithSuperscriptThree(std::string text);

// The records in file order. A fixed-column list ends at the end of the file, at the first line
// that is blank or shorter than 9 characters; a token-form line is skipped when it has no year
// token, when its month/day/year is no date or the zero date, or when its value is the missing
// mark -9999. Token-form days count whole days from startDate, which is model day startDay.
// Numbers that are not numbers read as 0.
base::Result<HydrographSeries, HydrographError> ReadHydrographFile(const std::string& path,
                                                                   const base::CivilDate& startDate, double startDay);

// The value of a missing token-form record.
inline constexpr double kMissingHydrographValue = -9999;

// The ranges of the panel's automatic scales, tracked as the panel always has: the minima start at
// 1E10 and the maxima at 0, so a list of only negative days or values keeps 0 as its maximum. A
// range of no width is widened by 20 days or 100 units.
struct HydrographRanges {
  double minDay = 0, maxDay = 0, minValue = 0, maxValue = 0;
};

class HydrographRangeTracker {
 public:
  void Day(double day);
  void Value(double value);
  // Trace day lists never start before day 1.
  void DayFromOne(double day);
  // nullopt when no day or no value was tracked: an empty list has no range to draw on.
  std::optional<HydrographRanges> Ranges() const;

 private:
  HydrographRanges m_ranges{1E10, 0, 1E10, 0};
  bool m_anyDay = false, m_anyValue = false;
};

std::optional<HydrographRanges> RangesOf(const std::vector<HydrographPoint>& points);

}  // namespace vesk
