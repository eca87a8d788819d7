// A click on the hydrograph panel of a run with a million hourly output times near its end, with
// six Animation items: NearestOutputDay once for each item, which walks the output days from the
// first, against the output number computed directly from the day (the floor of the walk's cost).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "postprocessor/runfiles/DayLookup.h"

namespace {

constexpr int64_t kOutputTimes = 1'000'000;
constexpr int kAnimationItems = 6;

vesk::OutputTimes HourlyRun() {
  vesk::OutputTimes t;
  t.first = 1;
  t.interval = 1.0 / 24;
  t.end = t.first + (kOutputTimes - 1) * t.interval;
  t.outputsInFile = kOutputTimes;
  return t;
}

// The clicked day: a little short of the run's end, midway between two outputs.
double ClickedDay(const vesk::OutputTimes& t) { return t.end - 10.5 * t.interval; }

void BM_NearestOutputDayWalk(benchmark::State& state) {
  const vesk::OutputTimes t = HourlyRun();
  const double day = ClickedDay(t);
  for (auto _ : state) {
    int64_t sum = 0;
    for (int j = 0; j < kAnimationItems; ++j) sum += vesk::NearestOutputDay(day, t).n;
    benchmark::DoNotOptimize(sum);
  }
  state.counters["record"] = static_cast<double>(vesk::NearestOutputDay(day, t).n);
}
BENCHMARK(BM_NearestOutputDayWalk)->Unit(benchmark::kMillisecond);

void BM_NearestOutputDayDirect(benchmark::State& state) {
  const vesk::OutputTimes t = HourlyRun();
  const double day = ClickedDay(t);
  auto direct = [&t](double d) -> int64_t {
    if (d < t.first) return 0;
    const double last = std::floor((t.end - t.first) / t.interval);
    // Halves go to the later output, as the walk does.
    return static_cast<int64_t>(std::fmin(std::floor((d - t.first) / t.interval + 0.5), last)) + 1;
  };
  for (auto _ : state) {
    int64_t sum = 0;
    for (int j = 0; j < kAnimationItems; ++j) sum += direct(day);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["record"] = static_cast<double>(direct(day));
}
BENCHMARK(BM_NearestOutputDayDirect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
