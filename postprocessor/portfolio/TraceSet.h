#pragma once
// Trace sets: model runs kept in numbered folders below a folder TRACES of the model folder, with
// the run log "debug.out" beside the model folder; and the trace hydrograph files that hold one
// line of values per trace over a common list of days.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Calendar.h"
#include "platform/base/Result.h"
#include "postprocessor/portfolio/HydrographFile.h"

namespace vesk {

enum class TraceSetError { NotATraceFolder, CannotRead, NoStartLine, BadDate, NoDayList, NoSuchTrace };

struct TraceSetRun {
  std::string runLog;  // as a path of this system
  double traceNumber = 0;
};

// The run log and trace number of a run in folder itemFolder (stored with "\" or "/"): the log lies
// in the folder that holds the model folder, the one before the last "\TRACES" (any case), and the
// trace number starts the folder name after it.
base::Result<TraceSetRun, TraceSetError> FindTraceSetRun(std::string_view itemFolder);

struct RunLogDates {
  base::CivilDate start, end;
};

// The start of the run from the first line among the log's first 100 that contains "START" (year
// in columns 8-11, month 13-14, day 16-17) and, with withEnd, its end from the line after it.
base::Result<RunLogDates, TraceSetError> ReadRunLogDates(const std::string& path, bool withEnd);

struct TraceHydrograph {
  std::string title;      // line 2
  std::string yTitle;     // line 3, "^3" turned into the superscript three
  std::string dayList;    // the tokens after "TRACE" on the first line that starts with it
  std::string valueList;  // the values of the trace asked for
};

// The day list and the line of trace traceNumber, searched among at most 1000 lines after the day
// list and not past the end of the file.
base::Result<TraceHydrograph, TraceSetError> ReadTraceHydrograph(const std::string& path, double traceNumber);

// The model days of the day-list tokens for a run that starts on start: a date (month/day, which
// takes the current year, or month/day/year) counts days from the start as day 1, and a 31
// December moves the current year on for the tokens after it; any other token is a model day.
std::vector<double> TraceDays(std::string_view dayList, const base::CivilDate& start);

// The points of the curve: the days paired with the values in list order.
std::vector<HydrographPoint> TracePoints(std::string_view dayList, std::string_view valueList,
                                         const base::CivilDate& start);

// The range of the day list (from day 1 on) and of the values.
std::optional<HydrographRanges> TraceRanges(std::string_view dayList, std::string_view valueList,
                                            const base::CivilDate& start);

}  // namespace vesk
