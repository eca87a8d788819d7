/*
 * Checks single steps of the animation by calling AnimationTick directly, without waiting for a
 * real timer, over six plot windows that count their refreshes. AddAnimation puts a small run into
 * a window and draws it once, Start marks the animation as running, and a Tick may then move the
 * windows on by one record. Results are read from the global program state, such as the record
 * shown, the busy flags and the recorder, which SetUp resets for each test. Fake recorders cover
 * accepted frames, a refused frame and a tick that arrives during a capture.
 */
#include "postprocessor/windows/AnimationTimer.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>
#include <memory>
#include <string>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/Timer.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/AnimationPlot.h"
#include "postprocessor/state.h"
#include "tests/support/AnimationWindow.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SectionRun.h"

namespace vesk {
namespace {

// Counts refreshes instead of painting. GridDots relies on the width of 1000 for the size of a
// pixel.
class CountingWindow : public testsupport::NullPlotWindow {
 public:
  CountingWindow() : NullPlotWindow(1000, 600) {}
  void Refresh() override { ++refreshes; }
  int refreshes = 0;
};

class FakeRecorder : public RecorderClient {
 public:
  // The counters belong to the test and are held by reference, because a refused frame makes the
  // tick release the recorder and the counts are read after that.
  explicit FakeRecorder(bool accepts, int& captures, int& stops) : m_accepts(accepts), m_captures(captures), m_stops(stops) {}
  bool CaptureSingleFrame() override {
    ++m_captures;
    return m_accepts;
  }
  int16_t StopRec() override {
    ++m_stops;
    return 1;
  }

 private:
  bool m_accepts;
  int& m_captures;
  int& m_stops;
};

// Six plot windows; Animation windows show the section run over x -1..11, elevations 40..100,
// with grid lines every 4 units of x.
class AnimationTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first, as the lines after it fill the state it clears. A test may call SetUp
    // again to start over.
    ResetProgramState();
    forms::EnsureApplication();
    colorScale.exactGreyLevels = 256;
    testsupport::UseTestColourMap();
    programSettings.dataFolder = folder.Path();
    testsupport::WritePlotFile(folder.File("run.w2p"), testsupport::SectionRun());
    animation.animationTimer = &timer;
    // One record a tick, so n ticks take a window from record 1 to record 1 + n.
    startup.frameSkip = 1;
  }
  // The program state outlives the fixture while the timer is a member of it, so the pointer is
  // cleared before the timer is destroyed.
  void TearDown() override { animation.animationTimer = nullptr; }

  void AddAnimation(int w) {
    CountingWindow& window = windows[static_cast<size_t>(w - 1)];
    testsupport::AddAnimationItem(w, window.DrawCache(), folder.Path(), "run");
    PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
    s.xStep = 4, s.yStep = 100;
    s.showGrid = 1;
    s.colorLegendMin = 0, s.colorLegendMax = 12;
    auto& alt = window.DrawCache().windowAltScale;
    alt[1] = -1.5, alt[2] = 20;
    // The window and its form are made current before the first drawing. Later ticks draw on the
    // same canvas, whose main scale set here is 11.5 + 1.5 = 13 units wide.
    programFlags.currentWindow = static_cast<int16_t>(w);
    plotDevices.currentPlotForm = &window;
    graphics::Surface& canvas = plotDevices.currentPlotForm->Canvas();
    canvas.SetScale(-1.5, 105, 11.5, 35);
    const PlotFrame frame = PlotFrameOf(w);
    DrawAnimationPlot(RenderArea{.window = w, .device = 0, .surface = canvas, .frame = frame, .printerText = {}});
  }
  void Start() {
    timer.SetEnabled(true);
    startup.animationRunning = 1;
  }
  void Tick() {
    // The first callback turns window numbers 1 to 6 into array indexes. The second only counts,
    // so no second tick gets in unless a test makes one.
    AnimationTick([this](int w) -> PlotWindowTarget& { return windows[static_cast<size_t>(w - 1)]; }, [this] { ++eventRuns; });
  }
  // Dots of the grid colour (dark grey) down the line x of window w's main scale, give or take
  // two pixels.
  int GridDots(int w, double x) {
    graphics::Surface& c = windows[static_cast<size_t>(w - 1)].Canvas();
    const graphics::Color grid = graphics::PaletteColor(8);
    // 13 units over 1000 pixels. Down the line, steps of 0.1 are smaller than a pixel (70 / 600 =
    // 0.117), so a dot can be counted twice and the result is good only for comparing with 0.
    const double pixel = 13.0 / 1000;
    int dots = 0;
    for (double dx = -2 * pixel; dx <= 2 * pixel; dx += pixel)
      for (double y = 41; y < 99; y += 0.1) dots += c.Point(x + dx, y) == grid ? 1 : 0;
    return dots;
  }
  int Refreshes() {
    int n = 0;
    for (const CountingWindow& w : windows) n += w.refreshes;
    return n;
  }

  testsupport::ScratchFolder folder;
  std::array<CountingWindow, 6> windows;
  base::ScriptedPrompter prompter;
  forms::Timer timer{10, false};
  int eventRuns = 0;
};

TEST_F(AnimationTimerTest, ANestedTickOnlyLetsEventsRun) {
  AddAnimation(1);
  Start();
  // Plays an outer tick that is still at work. The nested tick must leave the flag set, since it
  // belongs to the outer one.
  plotCommand.animationTickBusy = 1;
  Tick();
  EXPECT_EQ(eventRuns, 1);
  EXPECT_EQ(Refreshes(), 0);
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], 1);
  EXPECT_EQ(plotCommand.animationTickBusy, 1);
}

TEST_F(AnimationTimerTest, WhileAnotherWindowDrawsTheTickSkipsItsStep) {
  AddAnimation(1);
  Start();
  // The step is put off, not lost: the record stays at 1 while window 4 is busy and becomes 2 on
  // the first tick after that.
  driverState.windowBusy[4] = 1;
  programFlags.currentWindow = 4;
  Tick();
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], 1);
  EXPECT_EQ(Refreshes(), 0);
  EXPECT_EQ(programFlags.currentWindow, 4) << "the drawing window stays current";
  driverState.windowBusy[4] = 0;
  Tick();
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], 2) << "the next tick takes the step";
}

TEST_F(AnimationTimerTest, WhenTheFirstWindowEndsTheSecondIsStillSteppedAndAllAreShown) {
  AddAnimation(2);
  AddAnimation(5);
  Start();
  // Window 2 already shows its last output and cannot go on. That stops the timer but does not cut
  // the tick short: window 5 still moves, and all six windows, four of them without an animation,
  // are refreshed once.
  sharedDrawData.sections.windows.windowRecord[2] = testsupport::kSectionOutputs;
  Tick();
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(startup.animationRunning, 0);
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[2], testsupport::kSectionOutputs);
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[5], 2) << "stepped in the same tick";
  for (const CountingWindow& w : windows) EXPECT_EQ(w.refreshes, 1) << "every window, of any type";
  EXPECT_EQ(plotCommand.animationTickBusy, 0);
}

TEST_F(AnimationTimerTest, OverlaysFollowTheWindowsPanelAndOrientation) {
  struct Case {
    const char* name;
    int16_t hydrographFlag, orientation;
    bool gridAtThree, gridMirrored;
  };
  // Mirrored, x 3 lies where 8.79 lies in the main scale (alternate range 20 down to -1.5).
  const Case cases[] = {
      {"plain", 0, 0, true, false},
      {"hydrograph panel alone: stepped, no overlays", 2, 0, false, false},
      {"mirrored: in the alternate range", 0, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgramState();
    SetUp();
    PlotWindowSettings& s = portfolio.window[1];
    // Set before AddAnimation, so the first drawing already follows the panel and the orientation.
    s.hydrographFlag = c.hydrographFlag;
    s.orientation = c.orientation;
    AddAnimation(1);
    // Wipes the first drawing, so grid dots found below can only come from the tick.
    windows[0].Canvas().Cls();
    Start();
    Tick();
    EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], 2);
    EXPECT_EQ(GridDots(1, 3) > 0, c.gridAtThree);
    // Mirrored, x 3 falls at (20 - 3) / 21.5 x 13 - 1.5 = 8.78, which the two pixels allowed
    // around 8.79 take in.
    EXPECT_EQ(GridDots(1, 8.79) > 0, c.gridMirrored);
    graphics::Surface& canvas = windows[0].Canvas();
    EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), -1.5) << "the main scale again";
    EXPECT_GT(canvas.ScaleWidth(), 0);
  }
}

TEST_F(AnimationTimerTest, EveryTickWhileRecordingHandsTheRecorderOneFrame) {
  AddAnimation(1);
  Start();
  int captures = 0, stops = 0;
  startup.recordingOn = 1;
  animation.recorder = std::make_unique<FakeRecorder>(true, captures, stops);
  Tick();
  Tick();
  EXPECT_EQ(captures, 2);
  // The third frame is counted, refused and ends the recording, so the fourth tick reaches no
  // recorder: 2 + 1 = 3 captures and one stop. All four ticks still step the window, from record 1
  // to 5.
  animation.recorder = std::make_unique<FakeRecorder>(false, captures, stops);
  Tick();
  Tick();
  EXPECT_EQ(captures, 3) << "a refused frame ends the recording";
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(animation.recorder, nullptr);
  EXPECT_EQ(startup.recordingOn, 0);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Reelspan failure");
  EXPECT_TRUE(timer.Enabled()) << "the animation goes on";
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], 5);
}

// A recorder that lets a tick in while it takes the frame, as pending events do while the frame
// is composed: the step it records must be the one the outer tick drew.
class ReenteringRecorder : public RecorderClient {
 public:
  explicit ReenteringRecorder(const std::function<void()>& tick) : m_tick(tick) {}
  bool CaptureSingleFrame() override {
    const int32_t before = sharedDrawData.sections.windows.windowRecord[1];
    // The outer tick must still be marked busy here. Otherwise this call would step the window and
    // come back into this function, again and again.
    m_tick();
    frames.push_back(before == sharedDrawData.sections.windows.windowRecord[1]);
    return true;
  }
  int16_t StopRec() override { return 1; }
  std::vector<bool> frames;  // true: the window still showed its step when the frame was taken

 private:
  std::function<void()> m_tick;
};

TEST_F(AnimationTimerTest, ATickArrivingWhileAFrameIsTakenStepsNothing) {
  AddAnimation(1);
  Start();
  startup.recordingOn = 1;
  auto recorder = std::make_unique<ReenteringRecorder>([this] { Tick(); });
  // Ownership passes to the program state, so a reference is kept for reading the list. It stays
  // valid because the recorder accepts each frame and is therefore not released.
  ReenteringRecorder& frames = *recorder;
  animation.recorder = std::move(recorder);
  Tick();
  Tick();
  EXPECT_EQ(frames.frames, (std::vector<bool>{true, true})) << "one frame per step, none lost";
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], 3);
  EXPECT_EQ(plotCommand.animationTickBusy, 0);
}

TEST_F(AnimationTimerTest, WithoutAnimationWindowsATickOnlyShowsTheWindows) {
  // With no window to step, none can reach its end, so the timer stays on and each of the six
  // windows is refreshed.
  Start();
  Tick();
  EXPECT_EQ(Refreshes(), 6);
  EXPECT_TRUE(timer.Enabled());
}

TEST_F(AnimationTimerTest, ALostDifferenceAndALostRunAreToldInTurnAndTheRunStopsTheAnimation) {
  AddAnimation(1);
  PlotWindowSettings& s = portfolio.window[1];
  s.differenceFlag = 1;
  s.differenceFile = folder.File("gone.w2p");
  // Removed only after AddAnimation has drawn from it, so the run is lost while the animation is
  // under way; gone.w2p is never written at all. The missing difference file is told first and
  // just switches differenceFlag off, while the missing run comes second and stops the timer.
  std::filesystem::remove(folder.File("run.w2p"));
  Start();
  Tick();
  ASSERT_EQ(prompter.messages.size(), 2u);
  // rfind with position 0 compares only the start of the message; what follows the file name is
  // left open.
  EXPECT_EQ(prompter.messages[0].prompt.rfind("Fatal Error reading geometry in file: " + s.differenceFile, 0), 0u)
      << prompter.messages[0].prompt;
  EXPECT_EQ(prompter.messages[1].prompt, "Error reading file " + folder.File("run.w2p") + "\rThe run file cannot be opened.");
  for (const base::MessageRequest& m : prompter.messages) EXPECT_EQ(m.icon, base::MsgIcon::Exclamation);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(startup.animationRunning, 0);
  EXPECT_EQ(s.differenceFlag, 0);
}

}  // namespace
}  // namespace vesk
