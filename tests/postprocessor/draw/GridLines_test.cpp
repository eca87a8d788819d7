/*
 * Draws grid lines into a blank white window and reads the pixels back to find which lines are
 * there. Axes supplies settings that do give a grid, and each test changes the few fields it is
 * about. Dotted decides whether a dotted line of one colour runs at a given position, using Along
 * to collect the pixels, and InkedPixels serves the cases that must leave the window blank.
 */
#include "postprocessor/draw/GridLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {
namespace {

const graphics::Color kDarkGrey = graphics::PaletteColor(8);

// A window of 20 pixels per X unit and 2 per Y unit around axes 0..10 by 0..100.
std::unique_ptr<graphics::Surface> Window() {
  // The scale spans 14 X units and 120 Y units: 14 x 20 = 280 and 120 x 2 = 240, plus one pixel
  // for the closing edge.
  auto window = graphics::Surface::ForScreen(281, 241);
  window->SetScale(-2, 110, 12, -10);
  return window;
}

PlotWindowSettings Axes(int16_t type, float xMax = 10, float yMax = 100) {
  PlotWindowSettings s;
  s.windowType = type;
  s.showGrid = 1;
  s.xMin = 0, s.xMax = xMax, s.xStep = 2;
  s.yMin = 0, s.yMax = yMax, s.yStep = 25;
  return s;
}

// The colours met along the line x (or y) between two points of the other axis, in pixels.
std::vector<graphics::Color> Along(graphics::Surface& s, bool vertical, double at, double from, double to) {
  // The positions are turned into pixels while the user scale is still in force, before the switch
  // to pixel mode below.
  const int fixed = static_cast<int>(std::lround(vertical ? s.ToPixelX(at) : s.ToPixelY(at)));
  int a = static_cast<int>(std::lround(vertical ? s.ToPixelY(from) : s.ToPixelX(from)));
  int b = static_cast<int>(std::lround(vertical ? s.ToPixelY(to) : s.ToPixelX(to)));
  // Y grows upwards in user units but downwards in pixels, so a rising range arrives reversed.
  if (a > b) std::swap(a, b);
  std::vector<graphics::Color> colours;
  s.SetScaleMode(graphics::ScaleMode::Pixels);
  for (int p = a; p <= b; ++p) colours.push_back(vertical ? s.Point(fixed, p) : s.Point(p, fixed));
  // Puts back the scale set by Window, which makes this helper fit for surfaces from there and
  // lets calls follow one another.
  s.SetScale(-2, 110, 12, -10);
  return colours;
}

// A dotted line of `colour` runs along x = at (vertical) or y = at, away from the other lines.
bool Dotted(graphics::Surface& s, bool vertical, double at, graphics::Color colour) {
  // The samples stop short of the crossing lines: Y from 5 to 20 lies between the lines at 0 and
  // 25, X from 0.5 to 1.5 between the axis and the line at 2.
  const std::vector<graphics::Color> c = vertical ? Along(s, true, at, 5, 20) : Along(s, false, at, 0.5, 1.5);
  int inked = 0, blank = 0;
  for (graphics::Color x : c) {
    if (x == colour) ++inked;
    else if (x == graphics::kWhite) ++blank;
  }
  // Ink and gaps must both occur, so a solid line fails like a missing one, and a pixel of a third
  // colour fails the sum.
  return inked > 0 && blank > 0 && inked + blank == static_cast<int>(c.size());
}

// Leaves the window in pixel mode, so positions in user units have to be read before this call.
int InkedPixels(graphics::Surface& s) {
  s.SetScaleMode(graphics::ScaleMode::Pixels);
  int inked = 0;
  for (int x = 0; x < s.PixelWidth(); ++x)
    for (int y = 0; y < s.PixelHeight(); ++y) inked += s.Point(x, y) != graphics::kWhite;
  return inked;
}

TEST(GridLinesTest, HorizontalLinesFromTheMinimumAndVerticalOnesAfterIt) {
  for (int16_t type : {kAnimation, kTimeDepth}) {
    SCOPED_TRACE(type);
    auto window = Window();
    DrawGridLines(Axes(type), *window, 0);
    for (double y : {0, 25, 50, 75, 100}) EXPECT_TRUE(Dotted(*window, false, y, kDarkGrey)) << y;
    for (double x : {2, 4, 6, 8, 10}) EXPECT_TRUE(Dotted(*window, true, x, kDarkGrey)) << x;
    EXPECT_FALSE(Dotted(*window, true, 0, kDarkGrey)) << "no line over the Y axis";
    EXPECT_FALSE(Dotted(*window, false, 12.5, kDarkGrey));
    // The dotted style must not leak into what the caller draws next.
    EXPECT_EQ(window->DrawStyle(), graphics::kDrawSolid);
  }
}

// Steps of 2 up to 9 give 2, 4, 6 and 8, and steps of 25 up to 90 end at 75; the maximum itself
// gets no line.
TEST(GridLinesTest, AMaximumBetweenStepsEndsWithTheLastWholeStep) {
  auto window = Window();
  DrawGridLines(Axes(kAnimation, 9, 90), *window, 0);
  EXPECT_TRUE(Dotted(*window, true, 8, kDarkGrey));
  EXPECT_FALSE(Dotted(*window, true, 9, kDarkGrey));
  EXPECT_TRUE(Dotted(*window, false, 75, kDarkGrey));
  EXPECT_FALSE(Dotted(*window, false, 90, kDarkGrey));
}

TEST(GridLinesTest, WindowsWithoutAGridDrawNothing) {
  struct Case {
    const char* what;
    int16_t type, hydrographFlag, multiplot;
    double showGrid;
    int device;
  } cases[] = {{"grid off", kAnimation, 0, 0, 0, 0},
               {"hydrograph panel alone", kAnimation, 2, 0, 1, 0},
               {"profile", kProfile, 0, 0, 1, 0},
               {"time series", kTimeSeries, 0, 0, 1, 0},
               {"multi-plot window on the screen", kTimeDepth, 0, 1, 1, 0}};
  // Each case departs in one respect from a combination that draws a grid, so a blank window can
  // be put down to that setting.
  for (const Case& c : cases) {
    PlotWindowSettings s = Axes(c.type);
    s.hydrographFlag = c.hydrographFlag;
    s.multiplotFlag = c.multiplot;
    s.showGrid = c.showGrid;
    auto window = Window();
    DrawGridLines(s, *window, c.device);
    EXPECT_EQ(InkedPixels(*window), 0) << c.what;
  }
}

TEST(GridLinesTest, ThePrinterGetsBlackLinesAlsoOfAMultiPlotWindow) {
  PlotWindowSettings s = Axes(kTimeDepth);
  s.multiplotFlag = 1;
  auto page = Window();
  DrawGridLines(s, *page, 1);
  EXPECT_TRUE(Dotted(*page, true, 4, graphics::kBlack));
  EXPECT_TRUE(Dotted(*page, false, 50, graphics::kBlack));
}

// Steps of 0 and -2 would never reach the maximum, and 1e-9 would take 10 / 1e-9 = 1e10 lines.
TEST(GridLinesTest, AStepThatWouldNotEndOrFillThePlotDrawsNoLinesOfItsAxis) {
  for (float step : {0.0f, -2.0f, 1e-9f}) {
    SCOPED_TRACE(step);
    PlotWindowSettings s = Axes(kAnimation);
    s.xStep = step;
    auto window = Window();
    DrawGridLines(s, *window, 0);  // ends
    // The Y axis has a sound step and keeps its lines; the gaps asked for here would also be
    // missing if vertical lines had filled the plot.
    EXPECT_TRUE(Dotted(*window, false, 25, kDarkGrey));
    EXPECT_FALSE(Dotted(*window, true, 2, kDarkGrey));
    EXPECT_FALSE(Dotted(*window, true, 0.5, kDarkGrey));
  }
}

}  // namespace
}  // namespace vesk
