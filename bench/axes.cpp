// The axis furniture and curves of a plot window on the screen surface: a calendar axis over 30
// years (every day of it walked, as each redraw does), beside the numeric axis of the same window;
// and ten curves of 10,000 points in a dash pattern, beside the same curves drawn solid.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/forms/Application.h"
#include "postprocessor/draw/AxisWalk.h"
#include "postprocessor/draw/DashedLines.h"
#include "postprocessor/draw/DateTimeAxis.h"
#include "postprocessor/draw/OverlayList.h"

namespace {

using namespace vesk;

constexpr float kThirtyYears = 30 * 365.25f;

std::unique_ptr<graphics::Surface> Window(double left, double right, double bottom, double top) {
  auto window = graphics::Surface::ForScreen(1280, 800);
  window->SetScale(left, top, right, bottom);
  return window;
}

void BM_DateAxis30Years(benchmark::State& state) {
  auto window = Window(-500, kThirtyYears + 500, -20, 100);
  HitBox box;
  OverlayList overlay;
  CalendarAxis axis{.xMin = 0, .xMax = kThirtyYears, .yMin = 0, .yMax = 100, .startDate = {1990, 1, 1},
                    .startDay = 0, .box = &box, .overlay = &overlay};
  DevicePen pen(*window);
  for (auto _ : state) {
    EmptyOverlayList(overlay);
    benchmark::DoNotOptimize(DrawCalendarDateLabels(pen, axis));
  }
}
BENCHMARK(BM_DateAxis30Years)->Unit(benchmark::kMillisecond);

// The peer: a numeric axis of 30 ticks with their labels over the same window.
void BM_NumericAxis30Ticks(benchmark::State& state) {
  auto window = Window(-500, kThirtyYears + 500, -20, 100);
  DevicePen pen(*window);
  const double tick = pen.Height("x") / 4;
  for (auto _ : state) {
    WalkAxisSteps(0, kThirtyYears, 365.25f, [&](float x) {
      pen.Line(x, 0, x, -tick);
      pen.MoveTo(x, -tick);
      pen.Print("1990");
    });
  }
}
BENCHMARK(BM_NumericAxis30Ticks)->Unit(benchmark::kMillisecond);

constexpr int kCurves = 10, kPoints = 10000;

double CurveY(int curve, int point) { return 10 * curve + 4 * std::sin(point * 0.01 + curve); }

void BM_DashedCurves(benchmark::State& state) {
  auto window = Window(0, kPoints, 0, 110);
  base::Array1<double> scale(4);
  scale[1] = 0, scale[2] = kPoints, scale[3] = 0, scale[4] = 110;
  DashPen pen;
  for (auto _ : state) {
    for (int c = 0; c < kCurves; ++c) {
      StyledMoveTo(pen, *window, 0, CurveY(c, 0));
      for (int p = 1; p < kPoints; ++p) StyledLineTo(pen, *window, p, CurveY(c, p), 3, scale);
    }
  }
}
BENCHMARK(BM_DashedCurves)->Unit(benchmark::kMillisecond);

// The peer: the same curves as solid lines.
void BM_SolidCurves(benchmark::State& state) {
  auto window = Window(0, kPoints, 0, 110);
  for (auto _ : state) {
    for (int c = 0; c < kCurves; ++c) {
      for (int p = 1; p < kPoints; ++p) window->Line(p - 1, CurveY(c, p - 1), p, CurveY(c, p));
    }
  }
}
BENCHMARK(BM_SolidCurves)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  forms::EnsureApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
