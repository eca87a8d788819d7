/*
 * Runs the animation's drawing code against small plot files written to a scratch folder and
 * checks the painted pixels, the output counter, the timer and the trace files. A full draw paints
 * the starting frame and leaves the window's output number and day in the shared draw data. A step
 * continues from those two values, so a test that steps has made a full draw first. Several tests
 * then set the two values by hand to jump to a later output. The fixture works on global program
 * state, which it resets before each test.
 */
#include "postprocessor/render/AnimationFrame.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"
#include "platform/forms/Timer.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/AnimationPlot.h"
#include "postprocessor/state.h"
#include "tests/support/AnimationWindow.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SectionRun.h"

namespace vesk {
namespace {

constexpr int kOutputs = testsupport::kSectionOutputs, kSegments = testsupport::kSectionSegments;

graphics::Color Level(int i) { return testsupport::TestLevel(i); }

// The value of layer k at output n: each frame its own colours.
float ValueOf(int k, int n) { return float(4 * k + n); }

// The section run with the layer values moving by output time.
testsupport::PlotFileLayout MovingRun() {
  testsupport::PlotFileLayout layout = testsupport::SectionRun();
  for (size_t n = 0; n < layout.outputs.size(); ++n) {
    std::vector<float>& tracer = layout.outputs[n].cells[0];
    // Cells are stored layer by layer, kSegments to a layer, so c / kSegments is the layer counted
    // from 0. Layer and output are both raised to count from 1: layer 5 at output 2 gets 4 * 5 + 2
    // = 22.
    for (size_t c = 0; c < tracer.size(); ++c) tracer[c] = ValueOf(int(c / kSegments) + 1, int(n) + 1);
  }
  return layout;
}

class AnimationFrameTest : public ::testing::Test {
 protected:
  AnimationFrameTest() : window(1000, 600) {}

  void SetUp() override {
    // The reset has to come first, because the lines after it fill in the same global state.
    ResetProgramState();
    forms::EnsureApplication();
    programFlags.currentWindow = 1;
    plotDevices.currentPlotForm = &window;
    colorScale.exactGreyLevels = 256;
    testsupport::UseTestColourMap();
    programSettings.dataFolder = folder.Path();
    AddWindow(1, "run");
    // The global now points at a member of the fixture, so TearDown must clear it before the
    // fixture is destroyed.
    animation.animationTimer = &timer;
    // Timer and running flag start as in a running animation, so that a test can see an ending
    // switch both of them off.
    timer.SetEnabled(true);
    startup.animationRunning = 1;
    startup.frameSkip = 1;
  }
  void TearDown() override { animation.animationTimer = nullptr; }

  // An Animation window showing run `name` on a scale of 254 levels, with its date.
  void AddWindow(int w, const std::string& name) {
    testsupport::AddAnimationItem(w, window.DrawCache(), folder.Path(), name);
    PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
    s.colorLegendMin = 0, s.colorLegendMax = 254;
    s.dateOption = 1;
  }
  // Writing again under the same name replaces the run, which the table tests use to change the
  // file from case to case.
  void Write(const testsupport::PlotFileLayout& layout, const std::string& name = "run") {
    testsupport::WritePlotFile(folder.File(name + ".w2p"), layout);
  }
  // Paints the starting frame of window w and hands the result back without showing its messages.
  // Device 0 stands for the screen and 1 for the printer.
  RenderResult FullDraw(int w = 1, int device = 0) {
    programFlags.currentWindow = static_cast<int16_t>(w);
    // The order is left, top, right, bottom: x runs from -1.5 to 11.5 and y from 35 up to 105,
    // which leaves a margin around the layers between 50 and 100.
    window.Canvas().SetScale(-1.5, 105, 11.5, 35);
    const PlotFrame frame = PlotFrameOf(w);
    return DrawAnimationPlot(RenderArea{.window = w, .device = device, .surface = window.Canvas(), .frame = frame, .printerText = {}});
  }
  FrameOutcome Step(int w = 1) {
    programFlags.currentWindow = static_cast<int16_t>(w);
    // Reported as the timer's step reports it.
    const FrameStep step = DrawAnimationFrame(AnimationFrameOf(programFlags.currentWindow));
    // The step itself leaves the window's settings alone; the changes it reports, such as a
    // dropped difference, take effect here.
    KeepDrawChanges(w, step.reports);
    // The messages end up in the fixture's prompter, so tests that use Step count them there,
    // while a test that calls the drawing function directly finds them in the reports.
    base::ShowMessages(RenderReports(step.reports));
    return step.outcome;
  }
  // The colour in the middle of segment s at elevation y.
  graphics::Color At(int s, double y) {
    const RunHeader& run = runs.runHeader[1];
    // The middle of a segment lies halfway between its own boundary and the next one. The
    // boundaries come from the run header in slot 1, so a draw must have loaded the run first.
    const double x = (run.segmentBoundaryDistance[size_t(s)] + run.segmentBoundaryDistance[size_t(s) + 1]) / 2;
    return window.Canvas().Point(x, y);
  }
  std::vector<std::string> TraceFile(int w) {
    // A missing file gives an empty list, so a check on the number of lines fails cleanly and must
    // come before a line is indexed.
    auto lines = base::ReadLines(folder.File("window" + std::to_string(w) + ".dat"));
    return lines ? lines.value() : std::vector<std::string>{};
  }

  testsupport::ScratchFolder folder;
  testsupport::NullPlotWindow window;
  base::ScriptedPrompter prompter;
  forms::Timer timer{10, false};
};

TEST_F(AnimationFrameTest, ThreeConsecutiveFramesPaintTheValuesOfTheirDays) {
  Write(MovingRun());
  FullDraw();
  ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front().prompt;
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    // The full draw has already painted output 1, so stepping begins with the second pass.
    if (n > 1) {
      ASSERT_EQ(Step(), FrameOutcome::Drawn);
    }
    EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], n);
    EXPECT_FLOAT_EQ(sharedDrawData.sections.windows.windowRecordDay[1], float(n));
    EXPECT_TRUE(window.Canvas().SavePng("animation_frame_" + std::to_string(n) + ".png"));
    // Layers 2..10 of segments 2..9, each 5 units from 100 down; the water stands at 95.
    for (int s = 2; s <= 9; ++s) {
      for (int k = 2; k <= 10; ++k) {
        // Layer k starts 5 * (k - 1) below 100 and its middle is 2.5 further down: 92.5 for layer
        // 2 and 52.5 for layer 10.
        const double centre = 100 - 5.0 * (k - 1) - 2.5;
        EXPECT_EQ(At(s, centre), Level(ColorIndexForValue(ValueOf(k, n), 0, 254, colorScale))) << "segment " << s << " layer " << k;
      }
    }
    // Layer 1 spans 100 to 95, so with the water at 95 a point at 96 is dry. Layer 10 ends at 50,
    // so 48 lies under the cells.
    EXPECT_EQ(At(5, 96), window.Canvas().BackColor()) << "above the surface";
    EXPECT_EQ(At(5, 48), window.Canvas().BackColor()) << "below layer 10";
  }
  EXPECT_TRUE(startup.animationRunning == 1 && timer.Enabled());
}

TEST_F(AnimationFrameTest, AStartDayBetweenTheOutputsStartsAtTheFirstOutputDay) {
  testsupport::PlotFileLayout layout = MovingRun();
  for (auto& out : layout.outputs) out.time.day -= 0.5f;
  layout.endDay = kOutputs - 0.5f;
  Write(layout);
  // Output n now falls on day n - 0.5, so day 12 lies between output 12 at 11.5 and output 13 at
  // 12.5. The draw goes back to the first output, day 0.5, and writes that day into the item as
  // its new start.
  portfolio.item[1].itemPlotOptions[1] = 12.0;
  EXPECT_TRUE(FullDraw().reloadRequested);
  EXPECT_DOUBLE_EQ(portfolio.item[1].itemPlotOptions[1].Number(), 0.5);
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], 1);
}

// Finding the start day needs a usable interval and first day. An interval of 0 gives no step to
// advance by, and a NaN day compares false with any other day, so a search relying on either might
// never finish.
TEST_F(AnimationFrameTest, ALookupWithoutStepsEndsAtOnce) {
  struct Case {
    const char* name;
    void (*change)(testsupport::PlotFileLayout&);
    bool drawn;  // else a read error names the run file and nothing is painted
  };
  const Case cases[] = {
      {"an output interval of 0: the first output", [](testsupport::PlotFileLayout& l) { l.intervalDays = 0; }, true},
      {"no first output day", [](testsupport::PlotFileLayout& l) { l.outputs[0].time.day = std::nanf(""); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::PlotFileLayout layout = MovingRun();
    c.change(layout);
    Write(layout);
    // The canvas keeps the frame of the previous case, which would otherwise pass for a painted
    // one.
    window.Canvas().Cls();
    portfolio.item[1].itemPlotOptions[1] = 12.0;
    // The draw runs on its own thread so that the wait below can set a time limit. The lambda
    // turns a draw error into the file name it carries, which the test then compares.
    auto draw = std::async(std::launch::async, [this] {
      try {
        FullDraw();
      } catch (const PlotDrawError& e) {
        return e.file();
      }
      return std::string();
    });
    // The wait comes before get(), which would block without a limit.
    ASSERT_EQ(draw.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(draw.get(), c.drawn ? "" : folder.File("run.w2p"));
    EXPECT_EQ(At(5, 80) != window.Canvas().BackColor(), c.drawn);
  }
}

TEST_F(AnimationFrameTest, SteppingBackBySixFromThreeStopsAtTheFirstOutput) {
  Write(MovingRun());
  FullDraw();
  sharedDrawData.sections.windows.windowRecord[1] = 3;
  // Going back 6 from output 3 would give 3 - 6 = -3, so the counter has to be held at 1.
  startup.frameSkip = 6;
  animation.animationDirection = -1;
  EXPECT_EQ(Step(), FrameOutcome::Drawn);
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], 1);
  EXPECT_EQ(startup.animationRunning, 1) << "the start of the run does not stop the animation";
  // Layer 5 spans 80 down to 75 and owns the pixel on its upper edge, so a point at 80 shows 4 * 5
  // + 1 = 21. The later tests probe the same point.
  EXPECT_EQ(At(5, 80), Level(ColorIndexForValue(ValueOf(5, 1), 0, 254, colorScale)));
}

TEST_F(AnimationFrameTest, BothEndingsStopTheTimerAndWriteTheTracesOfEveryAnimationWindow) {
  struct Case {
    const char* name;
    // The output taken as the last one drawn; the step then tries the one after it.
    int from;
    void (*change)(testsupport::PlotFileLayout&);
  };
  // The second case ends the file 100 bytes into the last output's time record. In the third the
  // next output is day 11 against a last day of 10. In the fourth, index 10 is output 11, whose
  // day 3 comes after day 10.
  const Case cases[] = {
      {"past the end of the file", kOutputs, [](testsupport::PlotFileLayout&) {}},
      {"a time record cut by the end of the file", kOutputs - 1,
       [](testsupport::PlotFileLayout& l) { l.fileLength = testsupport::TimeRecordOffset(l, kOutputs) + 100; }},
      {"past the run's last day", 10, [](testsupport::PlotFileLayout& l) { l.endDay = 10; }},
      {"a day going back", 10, [](testsupport::PlotFileLayout& l) { l.outputs[10].time.day = 3; }},
  };
  // Window 3 is never stepped, yet its trace must be written when the animation of window 1 ends.
  AddWindow(3, "other");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::PlotFileLayout layout = MovingRun();
    c.change(layout);
    Write(layout);
    Write(MovingRun(), "other");
    // Traces left by the previous case would satisfy the checks below even if this case wrote
    // none.
    std::filesystem::remove(folder.File("window1.dat"));
    std::filesystem::remove(folder.File("window3.dat"));
    FullDraw(3);
    FullDraw(1);
    // Number and day are set together, because the step judges a day going back against the day
    // stored here.
    sharedDrawData.sections.windows.windowRecord[1] = c.from;
    sharedDrawData.sections.windows.windowRecordDay[1] = float(c.from);
    // The previous case has switched both off, so they are switched on again before the step.
    timer.SetEnabled(true);
    startup.animationRunning = 1;
    EXPECT_EQ(Step(), FrameOutcome::Ended);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(startup.animationRunning, 0);
    EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], c.from) << "the last frame drawn stays";
    for (int w : {1, 3}) {
      const std::vector<std::string> lines = TraceFile(w);
      ASSERT_EQ(lines.size(), 9u) << "window " << w << ": the header and segments 2..9";
      EXPECT_EQ(lines[0], "  location     value      time");
    }
    // The value is 4 * 10 + 1 = 41. It belongs to day 1 although the counter says otherwise, since
    // the counter was moved by hand and the last frame really painted was output 1.
    EXPECT_EQ(TraceFile(1)[1], "      0.00    41.000     1.000") << "segment 2 at x 0, layer 10 of day 1";
  }
}

TEST_F(AnimationFrameTest, RecordsBeyondFourGibibytesAreReadAtTheirOffsets) {
  testsupport::PlotFileLayout layout = MovingRun();
  // Output times spaced so that the second lies past 4 GiB; the file between is a hole.
  const int64_t far = (int64_t(5) << 30) / (testsupport::RecordLengthOf(layout) * 6) + 2;
  layout.outputs.resize(2);
  layout.outputs[1].number = far;
  // The same cast to float is used for the record's day, the end day and the expected day, so any
  // rounding is the same in all three. An end day below this one would end the animation instead
  // of drawing.
  layout.outputs[1].time.day = float(far);
  layout.outputs[1].time.dayOfMonth = 9;
  layout.endDay = float(far);
  // Guards the premise of the test: the offset must need more than 32 bits whatever the record
  // length is.
  ASSERT_GT(testsupport::TimeRecordOffset(layout, far), int64_t(4) << 30);
  Write(layout);
  FullDraw();
  sharedDrawData.sections.windows.windowRecord[1] = static_cast<int32_t>(far - 1);
  sharedDrawData.sections.windows.windowRecordDay[1] = 1;
  ASSERT_EQ(Step(), FrameOutcome::Drawn);
  EXPECT_FLOAT_EQ(sharedDrawData.sections.windows.windowRecordDay[1], float(far));
  // Day of month 9 is set in the far record alone, so finding it shows that the read landed there.
  EXPECT_EQ(sharedDrawData.currentRecord.dayOfMonth, 9);
  // The cells were filled while this output was still number 2, so the value is 4 * 5 + 2 = 22,
  // not one computed from far.
  EXPECT_EQ(At(5, 80), Level(ColorIndexForValue(ValueOf(5, 2), 0, 254, colorScale)));
}

TEST_F(AnimationFrameTest, ACorruptRecordEndsTheAnimationWithOneMessage) {
  testsupport::PlotFileLayout layout = MovingRun();
  // Index 4 is output 5, the one after the counter set below. The bit cast stores the pattern of
  // the integer 99; a plain conversion to float would store different bits.
  layout.outputs[4].time.values[0] = std::bit_cast<float>(int32_t(99));  // the branch's last segment
  Write(layout);
  FullDraw();
  sharedDrawData.sections.windows.windowRecord[1] = 4;
  sharedDrawData.sections.windows.windowRecordDay[1] = 4;
  const graphics::Color before = At(5, 80);
  EXPECT_EQ(Step(), FrameOutcome::Corrupt);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].prompt.find("File may be corrupt."), std::string::npos);
  EXPECT_NE(prompter.messages[0].prompt.find(folder.File("run.w2p")), std::string::npos);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(startup.animationRunning, 0);
  EXPECT_EQ(TraceFile(1).size(), 9u) << "the traces are written";
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], 4);
  EXPECT_EQ(At(5, 80), before) << "the frame shown is not wiped";

  sharedDrawData.sections.windows.windowRecord[1] = 1;
  // A start day of 5 leads the full draw straight to the corrupt record.
  portfolio.item[1].itemPlotOptions[1] = 5;
  window.Canvas().Cls();
  EXPECT_THROW(FullDraw(), PlotDrawError) << "a full draw of the record draws only the frame";
  // x -1 lies left of the first cell, which starts at 0, so this pixel belongs to the frame and is
  // painted even though the cells are not.
  EXPECT_EQ(window.Canvas().Point(-1, 70), graphics::PaletteColor(0));
  EXPECT_EQ(At(5, 80), window.Canvas().BackColor());
}

TEST_F(AnimationFrameTest, ThePrinterGetsNothingFromTheFullDraw) {
  Write(MovingRun());
  // Both values are markers that must survive. A screen draw would set the output number to that
  // of its start day, and a printout must not move the animation on screen.
  sharedDrawData.sections.windows.windowRecord[1] = 7;
  CurrentDrawCache().hgTimeMarkerX = 3;
  FullDraw(1, 1);
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], 7);
  EXPECT_EQ(CurrentDrawCache().hgTimeMarkerX, 3);
}

TEST_F(AnimationFrameTest, ADifferenceRunIsSubtractedAndItsShorterRunEndsTheAnimation) {
  testsupport::PlotFileLayout difference = MovingRun();
  difference.outputs.resize(20);
  difference.endDay = 20;
  // A constant 1 in the difference run makes the expected result the run's own value less 1: layer
  // 5 shows 20 at output 1 and 39 at output 20.
  for (auto& out : difference.outputs)
    for (float& v : out.cells[0]) v = 1;
  Write(MovingRun());
  Write(difference, "base");
  PlotWindowSettings& s = portfolio.window[1];
  s.differenceFlag = 1;
  s.differenceFile = folder.File("base.w2p");
  ASSERT_TRUE(ReadPlotFileHeader(s.differenceFile, kEditSlot));
  FullDraw();
  EXPECT_DOUBLE_EQ(runs.runHeader[1].runTimes[kEndDayColumn], 20) << "the shorter run's last day";
  EXPECT_EQ(At(5, 80), Level(ColorIndexForValue(ValueOf(5, 1) - 1, 0, 254, colorScale)));
  // From 19 the first step still finds output 20 in both runs, while the second would need output
  // 21, which the difference run lacks.
  sharedDrawData.sections.windows.windowRecord[1] = 19;
  sharedDrawData.sections.windows.windowRecordDay[1] = 19;
  EXPECT_EQ(Step(), FrameOutcome::Drawn);
  EXPECT_EQ(At(5, 80), Level(ColorIndexForValue(ValueOf(5, 20) - 1, 0, 254, colorScale)));
  EXPECT_EQ(Step(), FrameOutcome::Ended) << "the difference file ends first";
  EXPECT_EQ(sharedDrawData.sections.windows.windowRecord[1], 20);
}

TEST_F(AnimationFrameTest, AnUnreadableRunIsReportedByTheFullDrawWhichShowsNothing) {
  ASSERT_TRUE(base::WriteBytes(folder.File("run.w2p"), "no plot file"));
  const RenderResult drawn = FullDraw();
  EXPECT_TRUE(prompter.messages.empty()) << "the caller shows the message";
  ASSERT_EQ(drawn.messages.size(), 1u);
  // rfind with position 0 looks at the start of the text alone, so this is a test for the prefix
  // and leaves the rest of the message free.
  EXPECT_EQ(drawn.messages[0].rfind("Fatal Error reading geometry in file: " + folder.File("run.w2p"), 0), 0u)
      << drawn.messages[0];
  EXPECT_FALSE(drawn.animationDrawn);
  EXPECT_EQ(At(5, 80), window.Canvas().BackColor());
}

// A full draw that fails after the difference run could not be opened keeps that warning with its
// error, so the driver shows both, the warning first.
TEST_F(AnimationFrameTest, AFullDrawThatFailsCarriesTheWarningsBeforeIt) {
  testsupport::PlotFileLayout layout = MovingRun();
  layout.outputs[0].time.day = std::nanf("");
  Write(layout);
  PlotWindowSettings& s = portfolio.window[1];
  s.differenceFlag = 1;
  // This file is never written, so opening the difference fails before the NaN day stops the draw.
  s.differenceFile = folder.File("gone.w2p");
  try {
    FullDraw();
    ADD_FAILURE() << "a run without a first output day cannot be drawn";
  } catch (const PlotDrawError& e) {
    EXPECT_EQ(e.file(), folder.File("run.w2p"));
    ASSERT_EQ(e.earlier().size(), 1u);
    EXPECT_EQ(e.earlier()[0], "Error reading file " + s.differenceFile + "\rThe window shows the run without the difference.");
    // The run it set out to draw is still the one the item editor starts from.
    ASSERT_TRUE(e.before().drawnRun.has_value());
    EXPECT_EQ(e.before().drawnRun->folder, portfolio.item[1].itemFolder);
    EXPECT_EQ(e.before().drawnRun->name, "run");
    EXPECT_TRUE(e.before().settingChanges.differenceDropped) << "the unopened difference goes with the error";
  }
  EXPECT_TRUE(prompter.messages.empty()) << "the caller shows the messages";
}

// A difference run that can no longer be read leaves the window without its difference and does
// not stop the animation; its reader's message comes back with the step, before a run file that
// cannot be opened either.
TEST_F(AnimationFrameTest, ADifferenceRunGoneUnreadableIsReportedByTheStepAndDropped) {
  struct Case {
    const char* name;
    bool runGone;
    FrameOutcome outcome;
  };
  const Case cases[] = {{"the run is still there", false, FrameOutcome::Drawn},
                        {"the run is gone too", true, FrameOutcome::Unread}};
  PlotWindowSettings& s = portfolio.window[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(MovingRun());
    // The difference is off for the full draw and on for the step, as if its file had become
    // unreadable between two frames.
    s.differenceFlag = 0;
    FullDraw();
    s.differenceFlag = 1;
    s.differenceFile = folder.File("gone.w2p");
    if (c.runGone) std::filesystem::remove(folder.File("run.w2p"));
    // Step is not used here, because it would apply the changes before the test could see that the
    // settings are still untouched.
    const FrameStep step = DrawAnimationFrame(AnimationFrameOf(1));
    EXPECT_TRUE(prompter.messages.empty()) << "the caller shows the messages";
    EXPECT_EQ(step.outcome, c.outcome);
    ASSERT_EQ(step.reports.messages.size(), 1u);
    EXPECT_EQ(step.reports.messages[0].rfind("Fatal Error reading geometry in file: " + s.differenceFile, 0), 0u)
        << step.reports.messages[0];
    // Neither unreadable file counts as an ending, so the traces and the timer are not the step's
    // concern here.
    EXPECT_FALSE(step.reports.animationEnds);
    EXPECT_EQ(s.differenceFlag, 1) << "the step leaves the window's settings to the caller";
    EXPECT_TRUE(step.reports.settingChanges.differenceDropped);
    KeepDrawChanges(1, step.reports);
    EXPECT_EQ(s.differenceFlag, 0);
    ASSERT_EQ(step.unreadRun.has_value(), c.runGone);
    if (c.runGone) {
      EXPECT_EQ(step.unreadRun->file(), folder.File("run.w2p"));
    } else {
      // With the difference dropped nothing is subtracted: 4 * 5 + 2 = 22.
      EXPECT_EQ(At(5, 80), Level(ColorIndexForValue(ValueOf(5, 2), 0, 254, colorScale))) << "the run's own values";
    }
  }
}

// Goes through the driver's entry point, which turns the unread run into a second message after
// the difference warning instead of handing back an error object.
TEST_F(AnimationFrameTest, TheDriversRedrawOfAFrameReportsBothUnreadFilesInTurn) {
  Write(MovingRun());
  FullDraw();
  PlotWindowSettings& s = portfolio.window[1];
  s.differenceFlag = 1;
  s.differenceFile = folder.File("gone.w2p");
  std::filesystem::remove(folder.File("run.w2p"));
  plotCommand.redrawSameFrame = 1;
  const PlotFrame frame = PlotFrameOf(1);
  const RenderResult redrawn =
      DrawAnimationFrameRenderer(RenderArea{.window = 1, .device = 0, .surface = window.Canvas(), .frame = frame, .printerText = {}});
  EXPECT_TRUE(prompter.messages.empty());
  ASSERT_EQ(redrawn.messages.size(), 2u);
  EXPECT_EQ(redrawn.messages[0].rfind("Fatal Error reading geometry in file: " + s.differenceFile, 0), 0u);
  EXPECT_EQ(redrawn.messages[1], "Error reading file " + folder.File("run.w2p") + "\rThe run file cannot be opened.");
  EXPECT_FALSE(redrawn.animationDrawn);
  EXPECT_FALSE(redrawn.animationEnds);
}

}  // namespace
}  // namespace vesk
