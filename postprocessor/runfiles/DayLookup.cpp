#include "postprocessor/runfiles/DayLookup.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

namespace {

// The best distance a first output starts against: one farther from the day is never taken.
constexpr double kNoNearestDistance = 9999999;

// A walk over the output days needs a positive interval and finite days; without one the run
// has a single output time.
bool HasOutputSteps(const OutputTimes& t) {
  return t.interval > 0 && std::isfinite(t.interval) && std::isfinite(t.first) && std::isfinite(t.end);
}

// Whether the walk stops after output n of day a, the next output lying at next: past the end
// day, past the file's last output, or a sum that no longer grows.
bool WalkEnds(int64_t n, double a, double next, const OutputTimes& t) {
  return next > t.end || n >= t.outputsInFile || next <= a;
}

// Output k + 1 of a run follows output k at a + interval, rounded as a double sum is. Moves
// (a, k) on while the next output lies at or before limit, grows, and is one of the first
// lastOutput outputs, giving the sums the step-by-step walk gives. Inside one binary order of
// magnitude of a every sum adds the same rounded interval, so those steps are taken at once: a
// run of a million outputs costs a few dozen steps.
void AdvanceOutputs(double& a, int64_t& k, double interval, double limit, int64_t lastOutput) {
  constexpr double kMantissa = 9007199254740992.0;  // 2^53
  for (;;) {
    if (a > 0) {
      int e = 0;
      std::frexp(a, &e);
      const double ulp = std::ldexp(1.0, e - 53);
      const double q = interval / ulp;
      // An interval that is an exact half ulp away from two sums rounds by the sum's last bit.
      if (q >= 1 && q < kMantissa / 2 && q - std::floor(q) != 0.5) {
        const double step = std::round(q) * ulp;
        const double inBinade = std::floor((kMantissa - 1 - a / ulp) / std::round(q)) - 1;
        const double toLimit = std::floor((limit - a) / step) - 1;
        const double m = std::min({inBinade, toLimit, static_cast<double>(lastOutput - k)});
        if (m >= 2) {
          const auto jump = static_cast<int64_t>(m);
          a += static_cast<double>(jump) * step;
          k += jump;
          continue;
        }
      }
    }
    const double next = a + interval;
    if (next > limit || k >= lastOutput || next <= a) return;
    a = next;
    ++k;
  }
}

}  // namespace

OutputTimes OutputTimesOf(const RunHeader& header, const RunHandle& run, int16_t modelType) {
  OutputTimes times;
  times.first = header.runTimes[kFirstDayColumn];
  times.end = header.runTimes[kEndDayColumn];
  if (modelType == kCommandFileRun) {
    times.interval = header.runTimes[kCommandRunIntervalColumn];
    return times;
  }
  times.interval = header.runTimes[kIntervalDaysColumn] + header.runTimes[kIntervalHoursColumn] / 24;
  // A slot whose file was never read has no bound of its own.
  if (run.recordLength > 0) times.outputsInFile = OutputCount(run);
  return times;
}

int64_t RecordForDay(double day, const OutputTimes& t) {
  if (std::isnan(day)) return 0;
  if (!HasOutputSteps(t)) return day == t.first ? 1 : 0;
  const double tolerance = t.interval / 4;
  double a = t.first;
  for (int64_t n = 1;; ++n) {
    const double next = a + t.interval;
    if (std::fabs(day - a) < tolerance) return n;
    if (std::fabs(day - next) < tolerance) return n + 1;
    // Once the next output lies beyond the day's tolerance no later one can match.
    if (WalkEnds(n, a, next, t) || next >= day + tolerance) return 0;
    a = next;
  }
}

NearestDay NearestOutputDay(double day, const OutputTimes& t) {
  NearestDay result{0, t.first};
  if (std::isnan(day) || day < t.first) return result;
  if (!HasOutputSteps(t)) return {1, t.first};
  if (day - t.first > kNoNearestDistance) return result;
  // Up to the last output at or before the day every step comes nearer, so those steps only add.
  double a = t.first;
  int64_t k = 1;
  AdvanceOutputs(a, k, t.interval, std::min(day, t.end), t.outputsInFile);
  double best = kNoNearestDistance;
  for (;; ++k) {
    const double distance = std::fabs(a - day);
    if (distance > best) return result;
    best = distance;
    result = {k, a};
    const double next = a + t.interval;
    if (WalkEnds(k, a, next, t)) return result;
    a = next;
  }
}

double NearestOutputDayFromText(std::string& dayText, const OutputTimes& t) {
  const double day = base::ReadNumber(dayText);
  dayText = base::NumberText(day);
  if (day < t.first || day > t.end) return t.first;
  return NearestOutputDay(day, t).outDay;
}

int64_t FirstOutputAtOrAfter(double firstDay, double interval, double day) {
  double t = firstDay;
  for (int64_t r = 1; r <= kOutputSearchLimit; ++r, t += interval) {
    if (t >= day) return r;
  }
  return kOutputSearchLimit;
}

}  // namespace vesk
