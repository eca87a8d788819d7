/*
 * Reads a hydrograph file into a series of day and value points and works out the ranges a panel
 * scales to. The file name picks the record form before any line is read; ReadHydrographFile then
 * counts lines, keeps what it needs of the three head lines and passes each later line to the
 * fixed-column or the token parser. Ranges are gathered separately by a tracker, which RangesOf
 * runs over a finished list of points.
 */
#include "postprocessor/portfolio/HydrographFile.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/LineSplitters.h"

namespace vesk {

namespace {

constexpr size_t kHeadLines = 3;
// Eight columns of day and at least one character of value. FixedColumnPoint relies on this
// length, since substr throws when its start lies past the end of the line.
constexpr size_t kShortestRecord = 9;
constexpr size_t kFieldWidth = 8;
constexpr char kSuperscriptThree = '\xB3';

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Columns 1-8 the day, 9-16 the value; what follows column 16 is not read.
HydrographPoint FixedColumnPoint(std::string_view line) {
  // substr cuts the second field short at the end of the line, so a 12-character line gives a
  // value field of 4 characters.
  return {base::ReadNumber(line.substr(0, kFieldWidth)), base::ReadNumber(line.substr(kFieldWidth, kFieldWidth))};
}

// month/day, year and value; nullopt for a line the panel skips.
std::optional<HydrographPoint> TokenPoint(std::string_view raw, const base::CivilDate& startDate, double startDay) {
  // TABs must become blanks before the split, because SplitFirstToken ends a token only at a blank
  // or a comma. The second trim takes off blanks that were TABs at either end.
  std::string text = base::Trim(raw);
  TabsToBlanks(text);
  text = base::Trim(text);
  if (text.empty()) return std::nullopt;
  std::string monthDay, year, value;
  // Each call removes its token from text, so the order of the calls is the order of the columns:
  // "3/15 2004 12.5" gives "3/15", "2004" and "12.5", and the date is parsed from "3/15/2004".
  SplitFirstToken(text, monthDay);
  SplitFirstToken(text, year);
  if (year.empty()) return std::nullopt;
  SplitFirstToken(text, value);
  const std::optional<base::CivilDate> date = base::ParseDate(monthDay + "/" + year);
  if (!date) return std::nullopt;
  const long serial = base::DaySerial(date->year, date->month, date->day);
  if (serial == 0) return std::nullopt;
  HydrographPoint point;
  // With a start date of 1 January as model day 1, a record of 11 January lies 10 days later and
  // becomes day 11.
  point.day = static_cast<double>(serial - base::DaySerial(startDate.year, startDate.month, startDate.day)) + startDay;
  point.value = base::ReadNumber(value);
  if (point.value == kMissingHydrographValue) return std::nullopt;
  return point;
}

}  // namespace

bool IsTokenHydrographFile(std::string_view path) { return base::FindNoCase(path, ".TXT") != std::string_view::npos; }

// Two characters give way to one byte, so "m^3/s" shrinks from 5 bytes to 4.
std::string WithSuperscriptThree(std::string text) {
  if (const size_t at = text.find("^3"); at != std::string::npos) text.replace(at, 2, 1, kSuperscriptThree);
  return text;
}

base::Result<HydrographSeries, HydrographError> ReadHydrographFile(const std::string& path,
                                                                   const base::CivilDate& startDate, double startDay) {
  HydrographSeries series;
  series.tokenForm = IsTokenHydrographFile(path);
  size_t number = 0;
  const auto read = base::ForEachFileLine(path, [&](std::string_view line) {
    ++number;
    if (number == 1) series.firstLine = base::Trim(line);
    if (series.tokenForm && number == 2) series.title = std::string(line);
    if (series.tokenForm && number == 3) series.yTitle = WithSuperscriptThree(std::string(line));
    if (number <= kHeadLines) return true;
    if (!series.tokenForm) {
      // The blank test is needed besides the length test: a line of nine or more blanks would
      // otherwise be stored as a point.
      if (IsBlank(line) || line.size() < kShortestRecord) return false;
      series.points.push_back(FixedColumnPoint(line));
      return true;
    }
    if (const auto point = TokenPoint(line, startDate, startDay)) series.points.push_back(*point);
    return true;
  });
  // Points gathered before a read error are dropped with the series.
  if (!read) {
    return base::Error<HydrographError>{HydrographError::CannotRead,
                                        "The hydrograph file cannot be read: " + read.error().message, path};
  }
  return series;
}

void HydrographRangeTracker::Day(double day) {
  m_anyDay = true;
  m_ranges.minDay = std::min(m_ranges.minDay, day);
  m_ranges.maxDay = std::max(m_ranges.maxDay, day);
}

// Only the minimum is raised, and only at this call; a later call of Day can lower it again.
void HydrographRangeTracker::DayFromOne(double day) {
  Day(day);
  if (m_ranges.minDay < 1) m_ranges.minDay = 1;
}

void HydrographRangeTracker::Value(double value) {
  m_anyValue = true;
  m_ranges.minValue = std::min(m_ranges.minValue, value);
  m_ranges.maxValue = std::max(m_ranges.maxValue, value);
}

std::optional<HydrographRanges> HydrographRangeTracker::Ranges() const {
  // The flags are needed because the starting limits of 1E10 and 0 look like a range even when
  // nothing was tracked.
  if (!m_anyDay || !m_anyValue) return std::nullopt;
  // Widening works on a copy, so tracking can go on afterwards with the true limits. A single
  // point of day 40 and value 7 gives days 40 to 60 and values 7 to 107.
  HydrographRanges ranges = m_ranges;
  if (ranges.maxDay == ranges.minDay) ranges.maxDay = ranges.minDay + 20;
  if (ranges.maxValue == ranges.minValue) ranges.maxValue = ranges.minValue + 100;
  return ranges;
}

std::optional<HydrographRanges> RangesOf(const std::vector<HydrographPoint>& points) {
  HydrographRangeTracker tracker;
  for (const HydrographPoint& point : points) {
    tracker.Day(point.day);
    tracker.Value(point.value);
  }
  return tracker.Ranges();
}

}  // namespace vesk
