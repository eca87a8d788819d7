/*
 * Checks the axis phases of the plot driver by calling them one at a time on a window that is
 * already laid out. Each test first lets a full draw set the scales, clears the overlay list, then
 * sets a range and step and calls the phase for device 0. Results are read from the recorded ticks
 * and labels, the clickable boxes or the pen position. The numeric and date X axes are also
 * printed, to prove that output on device 1 adds nothing to the overlay list. Window 1, the draw
 * cache and the driver values are shared state, so the layout has to come first.
 */
#include "postprocessor/driver/MainAxes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/draw/AxisSteps.h"
#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/driver/DriverFixture.h"

namespace vesk {
namespace {

// Axes of window 1 drawn one phase at a time after a draw that laid out the plot area with no
// steps, so that the overlay list holds only what the phase under test records.
class AxesTest : public DriverTest {
 protected:
  // The default titles are switched off before the draw, and the overlay list is emptied after it,
  // so that nothing from the layout is counted later.
  void LayOut(int16_t type) {
    UseWindow(type, 1);
    PlotWindowSettings& s = Settings();
    s.xTitleDefault = s.yTitleDefault = s.plotTitleDefault = 0;
    Draw(0);
    EmptyOverlayList(Overlay());
  }
  PlotWindowSettings& Settings() { return portfolio.window[1]; }
  OverlayList& Overlay() { return CurrentDrawCache().overlays; }
  graphics::Surface& Canvas() { return window->Canvas(); }
  // The overlay list counts from 1. The pointers refer to the list's own entries, so use them
  // before the list is emptied or refilled.
  std::vector<const OverlayElement*> Elements(const std::string& kind) {
    std::vector<const OverlayElement*> found;
    for (int i = 1; i <= Overlay().windowOverlayCount; ++i) {
      if (Overlay().windowOverlayElements[i].kind == kind) found.push_back(&Overlay().windowOverlayElements[i]);
    }
    return found;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const OverlayElement* e : Elements("TEXT")) texts.push_back(e->text);
    return texts;
  }
  // Prints the window's axes into a PDF that is thrown away.
  void OnPrinter(void (*phase)(int, int)) {
    auto printer = graphics::Surface::ForPrinter({::testing::TempDir() + "axes.pdf", "", ""});
    plotDevices.printer = printer.get();
    const DriverValues& v = driverState.values;
    printer->SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);
    phase(1, 1);
    // Cleared before the local surface is destroyed, since the device table holds only a bare
    // pointer to it.
    plotDevices.printer = nullptr;
  }
};

TEST_F(AxesTest, NumericXAxisRecordsATickAndALabelPerStep) {
  LayOut(kTimeSeries);
  Settings().xMin = 0, Settings().xMax = 10, Settings().xStep = 2;
  DrawNumericXAxis(1, 0);
  // Steps of 2 from 0 to 10 make six ticks and six labels.
  EXPECT_EQ(Overlay().windowOverlayCount, 12);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "2", "4", "6", "8", "10"}));
  const double h = std::fabs(Canvas().TextHeight("x"));
  const HitBox& box = CurrentDrawCache().hitBoxes.xAxisBox;
  // The box starts a quarter of a letter height below the axis at Y 0 and reaches one label height
  // further down.
  EXPECT_NEAR(box.MaxY, -h / 4, 1e-9);
  EXPECT_NEAR(box.MinY, -h / 4 - std::fabs(Canvas().TextHeight("10")), 1e-9);
  // Printing draws the same axis and records nothing.
  OnPrinter([](int w, int device) { DrawNumericXAxis(w, device); });
  EXPECT_EQ(Overlay().windowOverlayCount, 12);
}

TEST_F(AxesTest, StepsBelowOneAreLabelledFromValuesNudgedAwayFromZero) {
  LayOut(kTimeSeries);
  Settings().xMin = -0.5f, Settings().xMax = 0.5f, Settings().xStep = 0.25f;
  DrawNumericXAxis(1, 0);
  std::vector<std::string> expected;
  // Each value is moved by 0.0025, one hundredth of the step: -0.5 becomes -0.5025 and 0.5 becomes
  // 0.5025. Zero itself goes to the positive side.
  for (double x : {-0.5025, -0.2525, 0.0025, 0.2525, 0.5025}) expected.push_back(FormatAxisLabel(x, 0.25));
  EXPECT_EQ(Texts(), expected);
}

TEST_F(AxesTest, MirroredAnimationWindowPutsTheFirstTickAtTheRight) {
  LayOut(kAnimation);
  Settings().orientation = 1;
  Settings().xMin = 0, Settings().xMax = 10, Settings().xStep = 2;
  DrawNumericXAxis(1, 0);
  const std::vector<const OverlayElement*> ticks = Elements("LINE");
  ASSERT_EQ(ticks.size(), 6u);
  // The tick of value x stands at 0 + 10 - x, so the first one, labelled "0", is at 10 and the
  // last one at 0.
  EXPECT_EQ(ticks.front()->x1, 10);
  EXPECT_EQ(ticks.back()->x1, 0);
  EXPECT_EQ(Texts().front(), "0");
}

TEST_F(AxesTest, DamagedStepsDrawNoAxisAndReturn) {
  LayOut(kTimeSeries);
  const auto start = std::chrono::steady_clock::now();
  struct Case {
    float min, max, step;
  };
  // Besides zero, negative and NaN steps, two cases have a valid sign but cannot be walked. Near
  // 100000 single-precision numbers lie about 0.008 apart, so adding 0.001 changes nothing, and
  // 1e9 / 0.001 would need 1e12 steps.
  for (const Case& c : {Case{0, 10, 0}, Case{0, 10, -1}, Case{0, 10, std::nanf("")}, Case{100000, 100010, 0.001f},
                        Case{0, 1e9f, 0.001f}}) {
    Settings().xMin = c.min, Settings().xMax = c.max, Settings().xStep = c.step;
    Settings().yMin = c.min, Settings().yMax = c.max, Settings().yStep = c.step;
    DrawNumericXAxis(1, 0);
    DrawYAxis(1, 0);
    EXPECT_EQ(Overlay().windowOverlayCount, 0) << c.min << " " << c.step;
  }
  // Guards against an axis that gives up only after counting through a huge number of steps.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(AxesTest, YAxisLeavesOutLabelsThatCrowdThePreviousOne) {
  LayOut(kTimeSeries);
  const float h = static_cast<float>(std::fabs(Canvas().TextHeight("x")));
  // Neighbouring labels are 0.75 text heights apart and would overlap, while every second one is
  // 1.5 heights apart and fits.
  Settings().yStep = 0.75f * h;
  Settings().yMax = 8 * Settings().yStep;
  DrawYAxis(1, 0);
  // Leaving out a label does not leave out its tick: steps 0 to 8 still give nine lines.
  EXPECT_EQ(Elements("LINE").size(), 9u);
  std::vector<std::string> everySecond;
  // The value is summed in single precision, as repeated steps would be, because k times the step
  // could round to a different label.
  float y = 0;
  for (int k = 0; k <= 8; ++k, y += Settings().yStep) {
    if (k % 2 == 0) everySecond.push_back(TickLabel(y, Settings().yStep));
  }
  EXPECT_EQ(Texts(), everySecond);
  // The box spans the axis; its left edge is the widest label position, printed or not.
  const HitBox& box = CurrentDrawCache().hitBoxes.yAxisBox;
  EXPECT_EQ(box.MinY, 0);
  EXPECT_FLOAT_EQ(box.MaxY, Settings().yMax);
  EXPECT_LT(box.MinX, -Canvas().TextWidth("x") / 2);

  EmptyOverlayList(Overlay());
  Settings().yMin = -10, Settings().yMax = 0, Settings().yStep = 5;
  DrawYAxis(1, 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-10", "-5", "0"}));
}

TEST_F(AxesTest, VelocityAxisOverThreeFifthsEndsWithItsUnit) {
  LayOut(kProfile);
  Settings().withdrawalZone = 1;
  struct Case {
    float min, max, step;
    int16_t si;
    double lastTick;
    std::string lastNumber, unit;
  };
  // The velocity range covers 60 of the plot's 100 units. In the last case the ticks stop at 0.4
  // of 0.5, at 0.4 / 0.5 * 60 = 48, short of the maximum, and no unit follows the number.
  for (const Case& c : {Case{0, 0.1f, 0.02f, 0, 60, "0.1", "  Velocity (ft/s)"},
                        Case{0, 0.1f, 0.02f, 1, 60, "0.1", "  Velocity (m/s)"},
                        Case{0, 0.5f, 0.2f, 0, 48, "0.4", ""}}) {
    Settings().vAxisMin = c.min, Settings().vAxisMax = c.max, Settings().vAxisStep = c.step;
    programSettings.siUnits = c.si;
    DrawVelocityAxis(1, 0);
    // The pen ends at the end of the last label, whose number is centred on the last tick.
    const double end = c.lastTick - Canvas().TextWidth(c.lastNumber) / 2 + Canvas().TextWidth(c.lastNumber + c.unit);
    EXPECT_NEAR(Canvas().CurrentX(), end, 1e-4) << c.lastNumber << c.unit;  // single-precision ticks
  }
  EXPECT_EQ(CurrentDrawCache().hitBoxes.vAxisBox.MaxX, 100);
  EXPECT_EQ(Overlay().windowOverlayCount, 0);
  // An empty velocity range gets its box and nothing else.
  Settings().vAxisMax = Settings().vAxisMin;
  // A marker position: had the axis printed any label, the pen would have moved away from -3.
  Canvas().SetCurrentX(-3);
  DrawVelocityAxis(1, 0);
  EXPECT_EQ(Canvas().CurrentX(), -3);
}

TEST_F(AxesTest, DateAxisRecordsTicksAndLabelsAndNamesItsTitle) {
  LayOut(kTimeSeries);
  PlotWindowSettings& s = Settings();
  s.timeSeriesXDates = 1;
  // The range is exactly 2000 days, which is enough for the yearly form with a single row of
  // labels.
  s.xMin = 91, s.xMax = 2091;  // from 1 April 2001
  DrawXAxis(1, 0);
  EXPECT_EQ(driverState.values.dateAxisTitle, "Year");
  EXPECT_EQ(driverState.values.dateAxisTwoRows, 0);
  const int n = static_cast<int>(Elements("LINE").size()), m = static_cast<int>(Elements("TEXT").size());
  EXPECT_EQ(n, 5);  // 1 January 2002 .. 2006
  EXPECT_EQ(m, 4);
  EXPECT_EQ(Overlay().windowOverlayCount, n + m);
  EXPECT_EQ(Overlay().windowOverlayElements[1].kind, "LINE");
  OnPrinter([](int w, int device) { DrawXAxis(w, device); });
  EXPECT_EQ(Overlay().windowOverlayCount, n + m);

  // Just under 2000 days: two rows, the title word stays "Date".
  driverState.values.dateAxisTitle = "Date";
  s.xMax = 2090.9f;
  DrawXAxis(1, 0);
  EXPECT_EQ(driverState.values.dateAxisTitle, "Date");
  EXPECT_EQ(driverState.values.dateAxisTwoRows, 1);
}

}  // namespace
}  // namespace vesk
