// The pointer readout in the plot windows' captions, the rubber-band zoom and its undo by a double
// click, and the click hand-off to the element editor.
#include <cmath>
#include <vector>

#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/PointerReadout.h"
#include "postprocessor/windows/RubberBandZoom.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

// Painted on the canvas and also used as a legend level, so the readout can trace the colour under
// the pointer back to a value. The two must stay the same colour or the Z in the captions is lost.
constexpr graphics::Color kGreen = graphics::Rgb(0, 200, 0);

TEST(RubberBandZoom, TheBandIsClampedTestedAndSnappedToATidyScale) {
  // The six scale values are what the window must hold afterwards. For a refused band they are
  // therefore the untouched 0..100 with step 10.
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool zooms;
    float xMin, xMax, xStep, yMin, yMax, yStep;
  };
  // In the first case 12.3..47.9 with step 5 goes down to 10 and up to 50. The limit is 5 % of the
  // axis range, tested on each axis: 40..45 of 0..100 just passes, 40..44 fails on x alone and
  // 20..24 on y alone. One axis failing leaves both scales unchanged.
  const Case cases[] = {
      {"a band snaps outwards to step 5", 12.3, 20, 47.9, 70, true, 10, 50, 5, 20, 70, 5},
      {"the reversed drag zooms the same", 47.9, 70, 12.3, 20, true, 10, 50, 5, 20, 70, 5},
      {"a drag beyond the left edge starts at xMin", 30, 20, -20, 70, true, 0, 30, 5, 20, 70, 5},
      {"exactly 5 % zooms", 40, 20, 45, 70, true, 40, 45, 0.5, 20, 70, 5},
      {"4 % wide does not", 40, 20, 44, 70, false, 0, 100, 10, 0, 100, 10},
      {"4 % high does not", 10, 20, 60, 24, false, 0, 100, 10, 0, 100, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vesk::PlotWindowSettings s;
    s.xMin = s.yMin = 0;
    s.xMax = s.yMax = 100;
    s.xStep = s.yStep = 10;
    EXPECT_EQ(vesk::ZoomWindowToBand(s, c.x1, c.y1, c.x2, c.y2), c.zooms);
    EXPECT_FLOAT_EQ(s.xMin, c.xMin);
    EXPECT_FLOAT_EQ(s.xMax, c.xMax);
    EXPECT_FLOAT_EQ(s.xStep, c.xStep);
    EXPECT_FLOAT_EQ(s.yMin, c.yMin);
    EXPECT_FLOAT_EQ(s.yMax, c.yMax);
    EXPECT_FLOAT_EQ(s.yStep, c.yStep);
    // A zoom turns the automatic scale of both axes off. The refused cases expect 1 here although
    // the loop never sets these flags.
    EXPECT_EQ(s.xScaleDefault, c.zooms ? 0 : 1);
    EXPECT_EQ(s.yScaleDefault, c.zooms ? 0 : 1);
  }
}

// Levels are spread evenly from minimum to maximum: level 2 of 3 over 10..20 is 10 + 1 * 10 / 2 =
// 15. One level has no such spacing, so the minimum itself is the answer.
TEST(PointerReadout, ALegendOfOneLevelReadsItsMinimum) {
  EXPECT_FLOAT_EQ(vesk::ColorLevelValue(10, 20, 3, 2), 15);
  EXPECT_FLOAT_EQ(vesk::ColorLevelValue(10, 20, 1, 1), 10);
}

// Plot windows laid out by hand: window w spans x -10..110 and y -10..60 around the axes 0..100 and
// 0..50, with captions "t-1" .. "t-6".
class PlotWindowMouse : public PlotWindowTest {
 protected:
  // Call it after the program has started, since it needs the window's canvas. The cached scale is
  // stored as x from, x to, y from, y to, while SetScale takes the top left and then the bottom
  // right corner. Both must describe the same area, with y growing upwards. The canvas is wiped,
  // so anything a test paints has to come afterwards.
  void SetUpWindow(int w, int16_t type) {
    vesk::plotCommand.windowCaptionPrefix = "t-";
    vesk::PlotWindowSettings& s = vesk::portfolio.window[w];
    s.windowType = type;
    s.xMin = 0, s.xMax = 100, s.yMin = 0, s.yMax = 50;
    vesk::DrawCacheOf(w).windowScale[1] = -10;
    vesk::DrawCacheOf(w).windowScale[2] = 110;
    vesk::DrawCacheOf(w).windowScale[3] = -10;
    vesk::DrawCacheOf(w).windowScale[4] = 60;
    graphics::Surface& canvas = Plot(w).Canvas();
    canvas.Cls();
    canvas.SetScale(-10, 60, 110, -10);
    vesk::DrawCacheOf(w).mainItem = 1;
    vesk::portfolio.item[1].itemModelType = vesk::kPlotFileRun;
  }
  // Three levels whose middle one is green.
  static void ThreeLevels(int count = 3) {
    // Levels count from 1. A single level takes the green entry rather than the first, so that the
    // painted box still matches it. Counts above 3 would read past the colour list.
    vesk::colorScale.mapPaletteCount = static_cast<int16_t>(count);
    const graphics::Color shown[] = {graphics::Rgb(200, 0, 0), kGreen, graphics::Rgb(0, 0, 200)};
    for (int i = 1; i <= count; ++i) vesk::colorScale.mapPaletteShownColor[i] = shown[count == 1 ? 1 : i - 1];
  }
};

TEST_F(PlotWindowMouse, TheCaptionReadsOutThePositionAndTheValueOfTheColourUnderThePointer) {
  ASSERT_TRUE(Start());
  struct Case {
    const char* what;
    int16_t type, colorType, orientation;
    int levels;
    double x, y;
    const char* caption;
  };
  // The green box covers x 5..40 and y 20..45, so 12.5, 30 hits it and 80, 40 misses. The point at
  // x -5 is still on the canvas but outside the axes. For the mirrored case 50 is the middle of
  // the alternate scale 1000..0, which gives 500.
  const Case cases[] = {
      {"over a colour cell", vesk::kAnimation, 0, 0, 3, 12.5, 30, "t-1   X: 12.5 Y: 30 Z: 15"},
      {"a legend of one level", vesk::kAnimation, 0, 0, 1, 12.5, 30, "t-1   X: 12.5 Y: 30 Z: 10"},
      {"over the background", vesk::kAnimation, 0, 0, 3, 80, 40, "t-1"},
      {"banded colours: no Z", vesk::kTimeDepth, 1, 0, 3, 12.5, 30, "t-1   X: 12.5 Y: 30"},
      {"outside the axes", vesk::kAnimation, 0, 0, 3, -5, 30, "t-1"},
      {"a time series", vesk::kTimeSeries, 0, 0, 3, 80, 40, "t-1   X: 80 Y: 40"},
      {"a mirrored animation", vesk::kAnimation, 1, 1, 3, 50, 30, "t-1   X: 500 Y: 30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpWindow(1, c.type);
    vesk::PlotWindowSettings& s = vesk::portfolio.window[1];
    s.colorType = c.colorType;
    s.orientation = c.orientation;
    s.colorLegendMin = 10, s.colorLegendMax = 20;
    // The alternate scale is set for every case but shows up in the caption of the mirrored one
    // alone.
    vesk::DrawCacheOf(1).windowAltScale[1] = 1000;
    vesk::DrawCacheOf(1).windowAltScale[2] = 0;
    ThreeLevels(c.levels);
    Plot(1).Canvas().Box(5, 20, 40, 45, kGreen, true);
    Plot(1).Form_MouseMove(0, 0, c.x, c.y);
    EXPECT_EQ(Plot(1).Caption(), c.caption);
  }
  // After the last case the pointer keeps its plain axis position 50, although the caption read
  // 500.
  EXPECT_FLOAT_EQ(vesk::pointer.mouseX, 50);
  EXPECT_EQ(vesk::pointer.pointerMoved, 1);
}

TEST_F(PlotWindowMouse, MovingIntoAnotherWindowClearsTheReadoutOfTheFirst) {
  ASSERT_TRUE(Start());
  SetUpWindow(2, vesk::kTimeSeries);
  SetUpWindow(5, vesk::kTimeSeries);
  Plot(2).Form_MouseMove(0, 0, 20, 10);
  EXPECT_EQ(Plot(2).Caption(), "t-2   X: 20 Y: 10");
  Plot(5).Form_MouseMove(0, 0, 30, 10);
  EXPECT_EQ(Plot(2).Caption(), "t-2");
  EXPECT_EQ(Plot(5).Caption(), "t-5   X: 30 Y: 10");
  EXPECT_EQ(vesk::programFlags.currentWindow, 5);

  // A sub-plot box reads out in its own units, after two spaces, wherever the pointer is.
  Plot(2).Picture1_MouseMove(0, 1.5, -2);
  // The place before a number holds its sign: a space for 1.5, the minus for -2.
  EXPECT_EQ(Plot(2).Caption(), "t-2  X: 1.5 Y:-2");
  EXPECT_EQ(Plot(5).Caption(), "t-5");
  // ... but not while a window draws.
  vesk::driverState.windowBusy[4] = 1;
  // The window drawing is neither of the two whose captions are checked: a draw anywhere freezes
  // the readout, so the old text stays.
  Plot(5).Picture1_MouseMove(0, 3, 3);
  EXPECT_EQ(Plot(2).Caption(), "t-2  X: 1.5 Y:-2");
  vesk::driverState.windowBusy[4] = 0;
}

// The colours along the outline of the rectangle between two corners.
std::vector<graphics::Color> Outline(const graphics::Surface& canvas, double x1, double y1, double x2, double y2) {
  std::vector<graphics::Color> colours;
  for (int i = 0; i <= 40; ++i) {
    const double f = i / 40.0;
    for (double y : {y1, y2}) colours.push_back(canvas.Point(x1 + f * (x2 - x1), y));
    for (double x : {x1, x2}) colours.push_back(canvas.Point(x, y1 + f * (y2 - y1)));
  }
  return colours;
}

TEST_F(PlotWindowMouse, ARefusedBandLeavesThePictureAsItWas) {
  ASSERT_TRUE(Start());
  SetUpWindow(3, vesk::kTimeSeries);
  vesk::window1& plot = Plot(3);
  plot.Canvas().Box(20, 5, 60, 45, kGreen, true);
  // Pressed inside, dragged beyond the left edge, but too flat to zoom.
  const auto drawn = Outline(plot.Canvas(), 30, 20, -8, 21);
  const auto clamped = Outline(plot.Canvas(), 30, 20, 0, 21);
  const auto between = Outline(plot.Canvas(), 30, 20, 10, 40);
  plot.Form_MouseMove(0, 0, 30, 20);
  plot.Form_MouseDown(1, 0);
  plot.Form_MouseMove(1, 0, 10, 40);
  EXPECT_NE(Outline(plot.Canvas(), 30, 20, 10, 40), between) << "the band shows";
  plot.Form_MouseMove(1, 0, -8, 21);
  plot.Form_MouseUp();
  EXPECT_EQ(Outline(plot.Canvas(), 30, 20, -8, 21), drawn);
  EXPECT_EQ(Outline(plot.Canvas(), 30, 20, 0, 21), clamped);
  EXPECT_EQ(vesk::portfolio.window[3].xMin, 0) << "no zoom";
  EXPECT_EQ(vesk::zoomBand.zoomJustDone, 0);

  // A press outside the axes draws no band, and its release leaves no mark.
  const auto before = Outline(plot.Canvas(), -5, 20, 0, 20);
  // The drag ends well inside the axes and would be large enough to zoom, so it is the starting
  // point that rules it out.
  plot.Form_MouseMove(0, 0, -5, 20);
  plot.Form_MouseDown(1, 0);
  plot.Form_MouseMove(1, 0, 50, 40);
  plot.Form_MouseUp();
  EXPECT_EQ(Outline(plot.Canvas(), -5, 20, 0, 20), before);
  EXPECT_EQ(vesk::portfolio.window[3].xMin, 0);
}

TEST_F(PlotWindowMouse, ADragZoomsTheClickAfterItIsSwallowedAndADoubleClickRestoresTheSavedScales) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  int edited = 0;
  forms->plotEditors.EditClickedPlotElement = [&](int) { ++edited; };
  vesk::window1& plot = Plot(3);
  vesk::PlotWindowSettings& s = vesk::portfolio.window[3];
  const float x0 = s.xMin, x1 = s.xMax, y0 = s.yMin, y1 = s.yMax;
  // The band runs from 20 % to 60 % of x and from 30 % to 80 % of y, and is dragged from the upper
  // right to the lower left.
  const double ax = x0 + 0.2 * (x1 - x0), bx = x0 + 0.6 * (x1 - x0);
  const double ay = y0 + 0.3 * (y1 - y0), by = y0 + 0.8 * (y1 - y0);
  vesk::portfolio.portfolioChanged = 0;
  plot.Form_MouseMove(0, 0, bx, by);
  plot.Form_MouseDown(1, 0);
  plot.Form_MouseMove(1, 0, ax, ay);
  plot.Form_MouseUp();
  // A click event follows the release of a drag. The zoom leaves a flag for it, and the click uses
  // the flag up instead of opening the editor.
  plot.Form_Click();
  EXPECT_EQ(edited, 0);
  EXPECT_EQ(vesk::zoomBand.zoomJustDone, 0);
  EXPECT_EQ(s.xScaleDefault, 0);
  EXPECT_EQ(s.yScaleDefault, 0);
  EXPECT_LE(s.xMin, ax);
  EXPECT_GE(s.xMax, bx);
  // The band is 40 % of the old range. Snapping outwards may widen it, hence the loose upper bound
  // of 80 %, while 39 % leaves room for rounding.
  EXPECT_GT(s.xMax - s.xMin, 0.39 * (x1 - x0));
  EXPECT_LT(s.xMax - s.xMin, 0.8 * (x1 - x0));
  EXPECT_LE(s.yMin, ay);
  EXPECT_GE(s.yMax, by);
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);

  // Saved with an automatic X and a fixed Y scale.
  s.savedXScaleDefault = 1;
  s.savedYScaleDefault = 0;
  s.savedYMin = 1, s.savedYMax = 9, s.savedYStep = 2;
  plot.Form_DblClick();
  EXPECT_EQ(s.xScaleDefault, 1);
  EXPECT_FLOAT_EQ(s.xMin, x0) << "computed from the data again";
  EXPECT_FLOAT_EQ(s.xMax, x1);
  EXPECT_EQ(s.yScaleDefault, 0);
  EXPECT_FLOAT_EQ(s.yMin, 1);
  EXPECT_FLOAT_EQ(s.yMax, 9);
  EXPECT_FLOAT_EQ(s.yStep, 2);
}

TEST_F(PlotWindowMouse, ASubPlotBoxClickReachesTheBoxEditorAtThePointerInTheBoxsOwnScale) {
  ASSERT_TRUE(StartOnSample());
  // Has to be set before the plot is made, as the sub-plot boxes are checked for being visible
  // afterwards.
  vesk::portfolio.window[2].multiplotFlag = 1;
  Window().cmdgoplot_Click();
  std::vector<std::pair<int, int>> clicks;
  forms->plotEditors.EditSubPlotBox = [&](int w, int box) { clicks.emplace_back(w, box); };
  const vesk::HitBox title = vesk::DrawCacheOf(2).hitBoxes.plotTitleBox;
  const double x = (title.MinX + title.MaxX) / 2, y = (title.MinY + title.MaxY) / 2;
  // The pointer over the title of the second box, before and after all windows were composed
  // (the composition copies the boxes' pictures and leaves their scales as they were).
  for (bool composed : {false, true}) {
    if (composed) {
      Plot(1).cmdhide_Click();
      forms->bigform.Hide();
    }
    forms::SurfaceView& box = *Plot(2).Picture1[1];
    ASSERT_TRUE(box.Visible());
    const graphics::Surface& picture = *Plot(2).SubPlotBox(1);
    // Another window is made current first, so the check for 2 below proves that the box's events
    // switched it.
    vesk::programFlags.currentWindow = 1;
    // The view takes pixels, so the plot position is converted with the box's own scale and the
    // handler must convert it back. The click carries no position and relies on this move.
    box.MouseMove(0, 0, picture.ToPixelX(x), picture.ToPixelY(y));
    box.Click();
    // A quarter of the title's size either side of its centre is still inside the title, so the
    // hit test below agrees with this tolerance.
    EXPECT_NEAR(vesk::pointer.mouseX, x, std::fabs(title.MaxX - title.MinX) / 4);
    EXPECT_NEAR(vesk::pointer.mouseY, y, std::fabs(title.MaxY - title.MinY) / 4);
    EXPECT_TRUE(vesk::InHitBox(title, vesk::pointer.mouseX, vesk::pointer.mouseY));
    EXPECT_EQ(vesk::programFlags.currentWindow, 2);
  }
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 1}, {2, 1}}));
}

TEST_F(PlotWindowMouse, ClicksGoToTheEditorOnlyOutsideThePlotAreaOrWithAlt) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  std::vector<int> edited;
  std::vector<std::pair<double, double>> added;
  forms->plotEditors.EditClickedPlotElement = [&](int w) { edited.push_back(w); };
  forms->plotEditors.AddItemAtClick = [&](double x, double y) { added.emplace_back(x, y); };
  const vesk::PlotWindowSettings& profile = vesk::portfolio.window[2];
  const double inX = (profile.xMin + profile.xMax) / 2, inY = (profile.yMin + profile.yMax) / 2;
  // Plays the events of one real click in their order. The move comes first because it alone
  // carries the position; press, release and click use the pointer as it was left. Button 1 is
  // left and 2 is right, and shift 4 is Alt.
  auto click = [&](int w, double x, double y, int button, int shift) {
    Plot(w).Form_MouseMove(0, shift, x, y);
    Plot(w).Form_MouseDown(button, shift);
    Plot(w).Form_MouseUp();
    Plot(w).Form_Click();
  };

  click(2, inX, inY, 1, 0);
  EXPECT_TRUE(edited.empty()) << "a plain click in the plot area";
  EXPECT_EQ(vesk::pointer.leftButtonDown, 0);
  click(2, inX, inY, 1, 4);
  EXPECT_EQ(edited, std::vector<int>{2}) << "Alt+click";
  // Lies 5 % of the axis range to the left of where the axis starts.
  click(2, profile.xMin - 0.05 * (profile.xMax - profile.xMin), inY, 1, 0);
  EXPECT_EQ(edited, (std::vector<int>{2, 2})) << "a click beside the axis";

  // The DAY label of the Animation window: the editor's while stopped, nothing while running.
  const vesk::HitBox day = vesk::DrawCacheOf(1).hitBoxes.dayLabelBox;
  ASSERT_LT(day.MinX, day.MaxX);
  const double dayX = (day.MinX + day.MaxX) / 2, dayY = (day.MinY + day.MaxY) / 2;
  vesk::startup.animationRunning = 1;
  click(1, dayX, dayY, 1, 0);
  EXPECT_EQ(edited.size(), 2u);
  vesk::startup.animationRunning = 0;
  click(1, dayX, dayY, 1, 0);
  EXPECT_EQ(edited, (std::vector<int>{2, 2, 1}));

  // A right click on the mirrored field adds an item at the mirrored x, and goes no further.
  vesk::PlotWindowSettings& anim = vesk::portfolio.window[1];
  anim.orientation = 1;
  // Halfway between the bottom of the axis and the DAY label, so the click lands in the field and
  // not on the label.
  const double fx = (anim.xMin + anim.xMax) / 2, fy = (anim.yMin + day.MinY) / 2;
  click(1, fx, fy, 2, 0);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_DOUBLE_EQ(added[0].first, vesk::MirroredX(1, vesk::pointer.mouseX));
  EXPECT_FLOAT_EQ(static_cast<float>(added[0].second), static_cast<float>(fy));
  EXPECT_EQ(edited.size(), 3u);
  anim.orientation = 0;

  // An editor that did everything itself is not followed by a redraw; one that did nothing is.
  forms->plotEditors.EditClickedPlotElement = [&](int) { vesk::plotClick.clickHandled = 1; };
  click(2, inX, inY, 1, 4);
  EXPECT_EQ(vesk::driverState.windowPlotted[2], 0);
  forms->plotEditors.EditClickedPlotElement = [&](int) {};
  click(2, inX, inY, 1, 4);
  EXPECT_EQ(vesk::driverState.windowPlotted[2], 1);
}

TEST_F(PlotWindowMouse, TheAnimationMenuTakesItsCheckMarksFromTheSettings) {
  ASSERT_TRUE(Start());
  vesk::window1& plot = Plot(1);
  struct Case {
    int16_t hydrograph, marking, difference, recording;
    bool hydro, reservoir, mark, diff, avi;
  };
  // The first setting drives two check marks: 2 ticks the hydrograph alone, 0 the reservoir alone
  // and 1 both. The other three settings each map to one mark.
  const Case cases[] = {{2, 0, 0, 0, true, false, false, false, false},
                        {1, 1, 0, 1, true, true, true, false, true},
                        {0, 0, 1, 0, false, true, false, true, false}};
  for (const Case& c : cases) {
    vesk::PlotWindowSettings& s = vesk::portfolio.window[1];
    s.hydrographFlag = c.hydrograph;
    s.cellMarkingFlag = c.marking;
    s.differenceFlag = c.difference;
    vesk::startup.recordingOn = c.recording;
    // The marks are brought up to date when the menu opens, so the settings must be in place
    // before this call.
    plot.animation.Choose();  // the user opens the menu
    EXPECT_EQ(plot.cmdhydro.Checked(), c.hydro);
    EXPECT_EQ(plot.cmdprofile.Checked(), c.reservoir);
    EXPECT_EQ(plot.cmdselect.Checked(), c.mark);
    EXPECT_EQ(plot.cmddiff.Checked(), c.diff);
    EXPECT_EQ(plot.cmdavi.Checked(), c.avi);
  }
  EXPECT_EQ(vesk::plotClick.animationMenuBusy, 0);
}

}  // namespace
}  // namespace vesktest
