// The plot windows' keys and Animation commands: Space and the other character keys start and
// stop the animation, the arrow and page keys step it, Esc stops a long draw, and Go, Stop and
// Reset wait for a draw to end.
#include <filesystem>
#include <memory>

#include "postprocessor/driver/DrawData.h"
#include "postprocessor/state/RecorderClient.h"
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
  EXPECT_TRUE(Plot(4).StopRequested()) << "the window drawing is asked through its target";
  EXPECT_EQ(vesk::startup.animationRunning, 0);
  space = ' ';
  Plot(1).Form_KeyPress(space);
  EXPECT_EQ(vesk::startup.animationRunning, 0) << "no other key acts during a draw";
  vesk::driverState.windowBusy[4] = 0;
  vesk::driverState.cancelDrawing = 0;
  EXPECT_FALSE(Plot(4).StopRequested());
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


TEST_F(PlotWindowKeys, StepKeysMoveEveryAnimationWindowByTheFrameSkipWhicheverWindowHasTheFocus) {
  ASSERT_TRUE(StartOnSample());
  // Animation windows 1 and 3 around the Profile window 2.
  vesk::CopyPortfolioItem(1, 4);
  vesk::portfolio.item[4].itemWindow = 3;
  Window().cmdgoplot_Click();
  vesk::startup.frameSkip = 2;
  const auto& record = vesk::sharedDrawData.sections.windows.windowRecord;
  const int32_t start1 = record[1], start3 = record[3];
  const std::pair<int, int> keys[] = {{39, 2}, {40, 4}, {34, 6}, {37, 4}, {38, 2}, {33, 0}, {36, 0}, {35, 0}};
  for (const auto& [key, offset] : keys) {
    SCOPED_TRACE("key " + std::to_string(key));
    int code = key;
    vesk::programFlags.currentWindow = 2;
    Plot(2).Form_KeyDown(code, 0);
    EXPECT_EQ(vesk::sharedDrawData.sections.windows.windowRecord[1], start1 + offset);
    EXPECT_EQ(vesk::sharedDrawData.sections.windows.windowRecord[3], start3 + offset);
    EXPECT_EQ(vesk::programFlags.currentWindow, key == 35 || key == 36 ? 2 : 6);
  }
  EXPECT_TRUE(prompter->messages.empty());

  // Space starts the animation; a key in any window stops it and writes the trace files.
  int space = ' ';
  Plot(1).Form_KeyPress(space);
  ASSERT_EQ(vesk::startup.animationRunning, 1);
  space = ' ';
  Plot(2).Form_KeyPress(space);
  EXPECT_EQ(vesk::startup.animationRunning, 0);
  EXPECT_TRUE(std::filesystem::exists(dataFolder + "/window1.dat"));
  EXPECT_TRUE(std::filesystem::exists(dataFolder + "/window3.dat"));
}

// The recorder as the animation sees it: how often it was asked to stop.
class RecorderDouble : public vesk::RecorderClient {
 public:
  explicit RecorderDouble(int& stops) : m_stops(stops) {}
  bool CaptureSingleFrame() override { return true; }
  int16_t StopRec() override { return static_cast<int16_t>(++m_stops); }

 private:
  int& m_stops;
};

TEST_F(PlotWindowKeys, ExitWhileRecordingStopsTheRecorderFirst) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  int stops = 0;
  vesk::animation.recorder = std::make_unique<RecorderDouble>(stops);
  vesk::startup.recordingOn = 1;
  Plot(1).winexit_Click();
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(vesk::startup.recordingOn, 0);
  EXPECT_EQ(vesk::animation.recorder, nullptr);
  EXPECT_FALSE(Plot(1).Visible());
}

}  // namespace
}  // namespace vesktest
