// The plot windows' keys and Animation commands: Space and the other character keys start and
// stop the animation, Esc stops a long draw, and Go, Stop and Reset wait for a draw to end.
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

using PlotWindowKeys = PlotWindowTest;

TEST_F(PlotWindowKeys, CharacterKeysStartAnAnimationWindowAndStopAnyRunningAnimation) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  const forms::Timer& timer = Window().animationtimer;
  int space = ' ';
  Plot(3).Form_KeyPress(space);  // a Time Series window, stopped
  EXPECT_EQ(vesk::startup.animationRunning, 0);
  EXPECT_FALSE(timer.Enabled());
  Plot(1).Form_KeyPress(space);
  EXPECT_EQ(vesk::startup.animationRunning, 1);
  EXPECT_TRUE(timer.Enabled());
  int letter = 'q';
  Plot(3).Form_KeyPress(letter);  // any window stops it
  EXPECT_EQ(vesk::startup.animationRunning, 0);
  EXPECT_FALSE(timer.Enabled());

  // Esc during a long draw only asks the renderer to stop, and is swallowed.
  vesk::driverState.windowBusy[4] = 1;
  int esc = 27;
  Plot(1).Form_KeyPress(esc);
  EXPECT_EQ(esc, 0);
  EXPECT_EQ(vesk::driverState.cancelDrawing, 1);
  EXPECT_EQ(vesk::startup.animationRunning, 0);
  space = ' ';
  Plot(1).Form_KeyPress(space);
  EXPECT_EQ(vesk::startup.animationRunning, 0) << "no other key acts during a draw";
  vesk::driverState.windowBusy[4] = 0;
  vesk::driverState.cancelDrawing = 0;
  // While nothing draws Esc is a key like any other.
  esc = 27;
  Plot(1).Form_KeyPress(esc);
  EXPECT_EQ(vesk::startup.animationRunning, 1);
  EXPECT_EQ(vesk::driverState.cancelDrawing, 0);
  Plot(1).astop_Click();
  EXPECT_EQ(vesk::startup.animationRunning, 0);
}

TEST_F(PlotWindowKeys, KeysOtherThanTheStepKeysStepNothingAndCtrlIsKeptEvenWhileRunning) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  for (int key : {35, 36, 65}) {  // End, Home, A
    vesk::driverState.windowPlotted[1] = 0;
    vesk::programFlags.currentWindow = 2;
    Plot(2).Form_KeyDown(key, 0);
    EXPECT_EQ(vesk::programFlags.currentWindow, 2) << key;
  }
  vesk::startup.animationRunning = 1;
  int left = 37;
  Plot(2).Form_KeyDown(left, 2);
  EXPECT_EQ(vesk::pointer.ctrlKeyDown, 1);
  EXPECT_EQ(vesk::programFlags.currentWindow, 2) << "nothing stepped while running";
  int ctrl = 17;
  Plot(2).Form_KeyUp(ctrl, 0);
  EXPECT_EQ(vesk::pointer.ctrlKeyDown, 0);
  vesk::startup.animationRunning = 0;
}

TEST_F(PlotWindowKeys, GoStopAndResetWaitForALongDrawAndResetRebuildsTheWindows) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  Plot(2).Move(1500, 900, 9000, 6000);
  vesk::driverState.windowBusy[3] = 1;
  Plot(1).ago_Click();
  EXPECT_EQ(vesk::startup.animationRunning, 0) << "nothing starts inside another window's draw";
  vesk::driverState.windowBusy[3] = 0;
  ASSERT_TRUE(WaitFor([] { return vesk::startup.animationRunning == 1; }));

  vesk::driverState.windowPlotted[4] = 0;
  Plot(1).areset_Click();
  EXPECT_EQ(vesk::startup.animationRunning, 0);
  EXPECT_FALSE(Window().animationtimer.Enabled());
  EXPECT_EQ(vesk::portfolio.window[2].windowLeft, 1500) << "the placement was kept first";
  EXPECT_EQ(Plot(2).Left(), 1500);
  EXPECT_EQ(vesk::driverState.windowPlotted[4], 1) << "every window drawn again";
  EXPECT_EQ(vesk::programFlags.currentWindow, 6);
}

TEST_F(PlotWindowKeys, StartingDayAndFrameRateReachTheirDialogs) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  std::vector<int> startingDay;
  int frameRate = 0;
  forms->plotEditors.SetStartingDay = [&](int w) { startingDay.push_back(w); };
  forms->plotEditors.EditFrameRate = [&] { ++frameRate; };
  vesk::startup.animationRunning = 1;
  Plot(1).daystart_Click();
  EXPECT_TRUE(startingDay.empty()) << "not during an animation";
  vesk::startup.animationRunning = 0;
  Plot(1).daystart_Click();
  Plot(1).setrate_Click();
  EXPECT_EQ(startingDay, std::vector<int>{1});
  EXPECT_EQ(frameRate, 1);
}

}  // namespace
}  // namespace vesktest
