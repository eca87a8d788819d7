#include "postprocessor/runfiles/DayLookup.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

namespace {

// A first output farther than this from the day is never taken as the nearest.
constexpr double kNoNearestDistance = 9999999;
// Output numbers beyond this cannot be told apart in double precision.
constexpr double kLargestOutputNumber = 9007199254740992.0;  // 2^53

// A walk over the output days needs a positive interval and finite days; without one the run
// has a single output time.
bool HasOutputSteps(const OutputTimes& t) {
  return t.interval > 0 && std::isfinite(t.interval) && std::isfinite(t.first) && std::isfinite(t.end);
}

// The output number from which a walk towards target may start: every earlier output lies more
// than an interval below both target and the end day, so it neither matches nor ends the walk.
// 0 when target lies beyond any output number a file can hold.
int64_t WalkStart(double target, const OutputTimes& t) {
  const double steps = std::floor((std::min(target, t.end) - t.first) / t.interval) - 1;
  if (!(steps < kLargestOutputNumber)) return 0;
  return steps > 1 ? static_cast<int64_t>(steps) : 1;
}

double OutputDay(int64_t n, const OutputTimes& t) { return t.first + static_cast<double>(n - 1) * t.interval; }

}  // namespace

OutputTimes OutputTimesOf(const RunHeader& header, int16_t modelType) {
  OutputTimes times;
  times.first = header.runTimes[kFirstDayColumn];
  times.end = header.runTimes[kEndDayColumn];
  times.interval = modelType == kCommandFileRun
                       ? header.runTimes[kCommandRunIntervalColumn]
                       : header.runTimes[kIntervalDaysColumn] + header.runTimes[kIntervalHoursColumn] / 24;
  return times;
}

int64_t RecordForDay(double day, const OutputTimes& t) {
  if (std::isnan(day)) return 0;
  if (!HasOutputSteps(t)) return day == t.first ? 1 : 0;
  const double tolerance = t.interval / 4;
  int64_t n = WalkStart(day, t);
  if (n == 0) return 0;
  double a = OutputDay(n, t);
  for (;;) {
    const double next = a + t.interval;
    if (std::fabs(day - a) < tolerance) return n;
    if (std::fabs(day - next) < tolerance) return n + 1;
    // Past the end, past the day (no later output can match), or no progress in the sum.
    if (next > t.end || next >= day + tolerance || next <= a) return 0;
    ++n;
    a = next;
  }
}

NearestDay NearestOutputDay(double day, const OutputTimes& t) {
  NearestDay result{0, t.first};
  if (std::isnan(day) || day < t.first) return result;
  if (!HasOutputSteps(t)) return {1, t.first};
  if (std::fabs(t.first - day) > kNoNearestDistance) return result;
  int64_t k = WalkStart(day, t);
  if (k == 0) return result;
  double a = OutputDay(k, t);
  double best = HUGE_VAL;
  for (;;) {
    const double distance = std::fabs(a - day);
    if (distance > best) return result;
    best = distance;
    result = {k, a};
    const double next = a + t.interval;
    if (next > t.end || next <= a) return result;
    ++k;
    a = next;
  }
}

double NearestOutputDayFromText(std::string& dayText, const OutputTimes& t) {
  const double day = base::ReadNumber(dayText);
  dayText = base::NumberText(day);
  if (day < t.first || day > t.end) return t.first;
  return NearestOutputDay(day, t).outDay;
}

}  // namespace vesk
