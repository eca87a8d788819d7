#pragma once
// Turning a model day into an output number or into the nearest output day of a run. Output day
// n is D + (n - 1) * T for the run's first day D and output interval T, up to its end day E,
// formed by adding T again and again in double precision: a day a quarter or a half interval from
// an output is matched as the sums place that output, which a product can place on the other side.
#include <cstdint>
#include <limits>
#include <string>

#include "postprocessor/runfiles/RunHandle.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

struct OutputTimes {
  double first = 0;     // D
  double end = 0;       // E
  double interval = 0;  // T, in days
  // The output times the run's file holds. No walk goes past them, so a header whose end day
  // lies ages beyond its interval steps cannot keep a lookup busy; in a consistent file the end
  // day ends every walk first.
  int64_t outputsInFile = std::numeric_limits<int64_t>::max();
};

// The output times of a slot's run: columns 1 and 2 of runTimes and the interval of column 3 plus
// column 4 / 24, or of column 7 for command-file runs (modelType 1), bounded by the output times
// of the run's file. A run whose interval is 0 or less has one output time, its first day.
OutputTimes OutputTimesOf(const RunHeader& header, const RunHandle& run, int16_t modelType);

// The first output number r, 1 to 330000, whose nominal day (the first day plus r - 1 intervals,
// added one by one) is at or after day; 330000 when none is. No record is read.
inline constexpr int64_t kOutputSearchLimit = 330000;
int64_t FirstOutputAtOrAfter(double firstDay, double interval, double day);

// The output number whose day lies within a quarter of the interval of day (strictly), or 0 when
// none does up to the end day.
int64_t RecordForDay(double day, const OutputTimes& times);

struct NearestDay {
  int64_t n = 0;       // output number, 0 for a day before the first
  double outDay = 0;
};
// The output day nearest to day, the later of two equally near; a day before the first gives
// n = 0 and the first day, a day beyond the end the last output day that does not pass it.
NearestDay NearestOutputDay(double day, const OutputTimes& times);

// As NearestOutputDay for the number read from dayText, except that a number beyond the end day
// also gives the first day. dayText is replaced by that number's text.
double NearestOutputDayFromText(std::string& dayText, const OutputTimes& times);

}  // namespace vesk
