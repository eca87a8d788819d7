/*
 * Takes a trace run from its folder name to the points of its curve. FindTraceSetRun derives the
 * log path and the trace number, ReadRunLogDates gets the start date from such a log, and
 * ReadTraceHydrograph picks out the line of one trace. The day and value lists stay text until
 * TracePoints or TraceRanges splits them, both relying on TraceDays to turn dates into model days.
 * The readers report a failure as a TraceSetError with the path concerned.
 */
#include "postprocessor/portfolio/TraceSet.h"

#include <algorithm>
#include <optional>

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/LineSplitters.h"

namespace vesk {

namespace {

constexpr int kStartLineSearch = 100;
constexpr int kTraceLineSearch = 1000;
constexpr std::string_view kTracesFolder = "TRACES";

base::Error<TraceSetError> Fail(TraceSetError kind, const std::string& message, const std::string& path) {
  return {kind, message, path};
}

// Tabs separate like blanks, and a run of them yields no empty token, so positions in the day list
// and the value list stay comparable.
std::vector<std::string> BlankSeparated(std::string_view text) {
  std::string line(text);
  TabsToBlanks(line);
  std::vector<std::string> tokens;
  size_t at = 0;
  while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
    const size_t end = std::min(line.find(' ', at), line.size());
    tokens.push_back(line.substr(at, end - at));
    at = end;
  }
  return tokens;
}

long Serial(const base::CivilDate& date) { return base::DaySerial(date.year, date.month, date.day); }

// year in columns 8-11, month 13-14, day 16-17.
std::optional<base::CivilDate> LogDate(std::string_view line) {
  // All three fields must read as integers and form a real date; otherwise the caller reports
  // BadDate.
  int32_t year = 0, month = 0, day = 0;
  if (!base::ReadInt32(base::Mid(line, 8, 4), year) || !base::ReadInt32(base::Mid(line, 13, 2), month) ||
      !base::ReadInt32(base::Mid(line, 16, 2), day) || !base::IsValidDate(year, month, day))
    return std::nullopt;
  return base::CivilDate{year, month, day};
}

}  // namespace

base::Result<TraceSetRun, TraceSetError> FindTraceSetRun(std::string_view itemFolder) {
  const std::string upper = base::ToUpper(itemFolder);
  size_t p = std::string::npos;
  // The loop runs on to the last match, so a TRACES folder higher up the path does not win. The
  // separator test rejects names such as "OLDTRACES". Positions found in the upper-case copy are
  // used on itemFolder itself, which requires both to have the same length.
  for (size_t at = upper.find(kTracesFolder); at != std::string::npos; at = upper.find(kTracesFolder, at + 1)) {
    if (at > 0 && base::IsPathSeparator(upper[at - 1])) p = at - 1;
  }
  if (p == std::string::npos) {
    return Fail(TraceSetError::NotATraceFolder, "The run's folder is not in the TRACES folder of a trace set.",
                std::string(itemFolder));
  }
  // For "C:\Work\ModelA\TRACES\12", p is 14 and model is "C:\Work\ModelA". Stepping back to the
  // separator gives cut = 8, so the log is "debug.out" in "C:\Work\".
  const std::string_view model = itemFolder.substr(0, p);
  size_t cut = model.size();
  while (cut > 0 && !base::IsPathSeparator(model[cut - 1])) --cut;
  TraceSetRun run;
  run.runLog = base::ResolvePath(base::ToNativePath(std::string(model.substr(0, cut)) + "debug.out"));
  // Skips the separator, "TRACES" and the next separator: 14 + 1 + 6 + 1 = 22 in that example,
  // where "12" begins. A path that ends at TRACES keeps trace number 0.
  const size_t name = p + 1 + kTracesFolder.size() + 1;
  if (name < itemFolder.size()) {
    std::string_view folder = itemFolder.substr(name);
    folder = folder.substr(0, std::min(folder.find_first_of("\\/"), folder.size()));
    run.traceNumber = base::ReadNumber(folder);
  }
  return run;
}

base::Result<RunLogDates, TraceSetError> ReadRunLogDates(const std::string& path, bool withEnd) {
  const auto bytes = base::ReadBytes(path);
  if (!bytes) return Fail(TraceSetError::CannotRead, "The run log cannot be read: " + bytes.error().message, path);
  int number = 0;
  std::optional<std::string> start, end;
  base::ForEachLine(bytes.value(), [&](std::string_view line) {
    ++number;
    if (start) {
      end = std::string(line);
      return false;
    }
    if (line.find("START") != std::string_view::npos) {
      start = std::string(line);
      // Without withEnd the scan stops here, as the following line is not needed.
      return withEnd;
    }
    return number < kStartLineSearch;
  });
  if (!start) return Fail(TraceSetError::NoStartLine, "The run log has no START line in its first 100 lines.", path);
  RunLogDates dates;
  const auto first = LogDate(*start);
  if (!first) return Fail(TraceSetError::BadDate, "The START line of the run log holds no date: " + *start, path);
  // Both dates get the start, so a caller that did not ask for the end still finds a valid date
  // there.
  dates.start = dates.end = *first;
  if (!withEnd) return dates;
  const auto last = end ? LogDate(*end) : std::nullopt;
  if (!last) return Fail(TraceSetError::BadDate, "The line after the START line of the run log holds no end date.", path);
  dates.end = *last;
  return dates;
}

base::Result<TraceHydrograph, TraceSetError> ReadTraceHydrograph(const std::string& path, double traceNumber) {
  const auto bytes = base::ReadBytes(path);
  if (!bytes) {
    return Fail(TraceSetError::CannotRead, "The trace hydrograph file cannot be read: " + bytes.error().message, path);
  }
  TraceHydrograph trace;
  int number = 0, searched = 0;
  bool dayListFound = false, traceFound = false;
  base::ForEachLine(bytes.value(), [&](std::string_view line) {
    ++number;
    if (number == 2) trace.title = std::string(line);
    if (number == 3) trace.yTitle = WithSuperscriptThree(std::string(line));
    // The first three lines are headings and are not searched, even if one of them starts with
    // "TRACE".
    if (number <= 3) return true;
    if (!dayListFound) {
      if (base::ToUpper(base::Trim(line.substr(0, 5))) != "TRACE") return true;
      dayListFound = true;
      std::string list(line.substr(std::min<size_t>(5, line.size())));
      TabsToBlanks(list);
      trace.dayList = base::Trim(list);
      return true;
    }
    std::string text(line);
    TabsToBlanks(text);
    text = base::Trim(text);
    const size_t blank = std::min(text.find(' '), text.size());
    // The first token is compared as a number, not as text, so "7" and "7.0" both match trace 7.
    if (base::ReadNumber(text.substr(0, blank)) == traceNumber) {
      // A line holding just the trace number gives an empty value list, which counts as found.
      trace.valueList = base::Trim(text.substr(blank));
      traceFound = true;
      return false;
    }
    // The count rises after the comparison, so a match on the 1000th line is still accepted.
    return ++searched < kTraceLineSearch;
  });
  if (!dayListFound) return Fail(TraceSetError::NoDayList, "The trace hydrograph file has no TRACE line.", path);
  if (!traceFound) {
    return Fail(TraceSetError::NoSuchTrace,
                "The trace hydrograph file has no line for trace " + base::NumberTextTrimmed(traceNumber) + ".", path);
  }
  return trace;
}

std::vector<double> TraceDays(std::string_view dayList, const base::CivilDate& start) {
  std::vector<double> days;
  // For a start on 12/30/2005 the tokens "12/30 12/31 1/1" give days 1, 2 and 3: the year becomes
  // 2006 after the second token, before "1/1" is parsed.
  int year = start.year;
  for (const std::string& token : BlankSeparated(dayList)) {
    const auto slashes = std::count(token.begin(), token.end(), '/');
    std::optional<base::CivilDate> date;
    if (slashes == 1) date = base::ParseDate(token + "/" + std::to_string(year));
    if (slashes == 2) date = base::ParseDate(token);
    // Tokens without a slash and dates that do not parse both end up here, so each token yields
    // one day and the pairing with the values by position holds.
    if (!date) {
      days.push_back(base::ReadNumber(token));
      continue;
    }
    days.push_back(static_cast<double>(Serial(*date) - Serial(start) + 1));
    if (date->month == 12 && date->day == 31) ++year;
  }
  return days;
}

std::vector<HydrographPoint> TracePoints(std::string_view dayList, std::string_view valueList,
                                         const base::CivilDate& start) {
  const std::vector<double> days = TraceDays(dayList, start);
  const std::vector<std::string> values = BlankSeparated(valueList);
  std::vector<HydrographPoint> points;
  // The day list sets the number of points. Days "1 2 3" with values "5 6" give (1, 5), (2, 6) and
  // (3, 0), and surplus values are dropped.
  for (size_t k = 0; k < days.size(); ++k) {
    points.push_back({days[k], k < values.size() ? base::ReadNumber(values[k]) : 0.0});
  }
  return points;
}

std::optional<HydrographRanges> TraceRanges(std::string_view dayList, std::string_view valueList,
                                            const base::CivilDate& start) {
  // Days and values are tracked independently, not as pairs: surplus values widen the range, and
  // the zeros TracePoints fills in do not.
  HydrographRangeTracker tracker;
  for (const double day : TraceDays(dayList, start)) tracker.DayFromOne(day);
  for (const std::string& value : BlankSeparated(valueList)) tracker.Value(base::ReadNumber(value));
  return tracker.Ranges();
}

}  // namespace vesk
