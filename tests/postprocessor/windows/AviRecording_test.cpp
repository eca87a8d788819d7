// AVI recording of the sample's animation against a stand-in recorder that the test's own
// session bus starts whenever vesk32 creates a recorder object; the stand-in logs each call.
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "platform/base/Path.h"
#include "platform/forms/Screen.h"
#include "postprocessor/windows/AviRecording.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

// Tests the recording through the log of the recorder processes. A set-up normally starts two of
// them: a probe that is released before the dialog opens, and after OK the one that records.
// Recorders()[0] is therefore the probe and Recorders()[1] the recording.
class AviRecordingTest : public PlotWindowTest {
 protected:
  // What the recorders started from now on do with their frame requests.
  void RecorderMode(const std::string& mode) {
    // Sets the path that Recorders() reads as well. The bus passes the new environment to
    // processes it starts later, so this has to run before the set-up is opened.
    log = scratch->File("recorder.log");
    const int status = QProcess::execute("dbus-update-activation-environment",
                                         {QString::fromStdString("RECORDER_DOUBLE_LOG=" + log),
                                          QString::fromStdString("RECORDER_DOUBLE_MODE=" + mode)});
    ASSERT_EQ(status, 0);
  }

  // The calls each recorder process got, in the order of the processes' first line.
  std::vector<std::vector<std::string>> Recorders() const {
    // Groups the log by process. A line "41 StartX 12" adds the call "StartX 12" to the list of
    // process 41.
    std::vector<std::vector<std::string>> calls;
    std::map<std::string, size_t> byProcess;
    for (const std::string& line : ReadText(log)) {
      // The split is at the first blank, so a call keeps its argument, even a file name with
      // blanks.
      const size_t blank = line.find(' ');
      const std::string pid = line.substr(0, blank);
      if (!byProcess.contains(pid)) {
        // The size before the new list is appended is the index that list gets.
        byProcess[pid] = calls.size();
        calls.emplace_back();
      }
      calls[byProcess[pid]].push_back(line.substr(blank + 1));
    }
    return calls;
  }
  // Waits until the recorders' log holds count processes, the last of which ends in last.
  bool WaitForLog(size_t count, const std::string& last) {
    // The log is written by other processes, so it is polled for up to ten seconds. The count has
    // to match exactly: one recorder too many fails the wait just as one too few does.
    return WaitFor(
        [&] {
          const auto calls = Recorders();
          return calls.size() == count && !calls.back().empty() && calls.back().back() == last;
        },
        10000);
  }

  // Plots the sample and opens the set-up from window 1; step works the dialog.
  void OpenSetup(const std::function<void(vesk::setupavi&)>& step, const std::function<void()>& afterPlot = {}) {
    // A failed assertion here leaves this helper but not the test that called it.
    ASSERT_TRUE(StartOnSample());
    Window().cmdgoplot_Click();
    if (afterPlot) afterPlot();
    // The step waits in the queue until the click opens the dialog. If no dialog opens, it does
    // not run.
    modal->Then([step](forms::Form& form) { step(static_cast<vesk::setupavi&>(form)); });
    Plot(1).cmdavi_Click();
  }

  // Calls the timer's handler directly, so a test decides how many steps the animation takes.
  void Tick() { Window().animationtimer_Timer(); }

  std::string log;
};

// The text the recorder logs for a length. nearbyint rounds halves to the even number by default:
// at 15 twips per pixel, 1500 gives "100", and 1507.5, which is 100.5 pixels, gives "100" too.
std::string Pixels(double twips, double twipsPerPixel) {
  std::ostringstream out;
  out << static_cast<int>(std::nearbyint(twips / twipsPerPixel));
  return out.str();
}

TEST_F(AviRecordingTest, OkSetsUpAPausedRecorderAndEveryTickTakesOneFrame) {
  RecorderMode("accept");
  std::string shownFile;
  int shownArea = -1, shownRate = -1;
  OpenSetup([&](vesk::setupavi& dialog) {
    shownFile = dialog.lblfile.Caption();
    // Leaves -1 in shownArea if no option is chosen, which the check below would report.
    for (int k = 0; k < 5; ++k)
      if (dialog.optrecarea[static_cast<size_t>(k)]->Value()) shownArea = k;
    shownRate = dialog.lstrate.ListIndex();
    // The row is one less than the rate: row 6 is the rate 7 that the log must show as
    // PlaybackRate, as row 9 is "10".
    dialog.lstrate.SetListIndex(6);
    dialog.cmdok.Press();
  });
  EXPECT_EQ(modal->shownCaptions, (std::vector<std::string>{"Setup AVI recording"}));
  const std::string file = programFolder + "/samples/lake.avi";
  EXPECT_EQ(shownFile, file) << "the run's folder and name";
  EXPECT_EQ(shownArea, 0) << "1 Window";
  EXPECT_EQ(shownRate, 9) << "\"10\" the first time";
  EXPECT_EQ(vesk::startup.animationRunning, 1) << "the animation starts by itself";
  // The first frame request is the last call of the set-up, so once it is logged the whole
  // sequence can be compared.
  ASSERT_TRUE(WaitForLog(2, "CaptureSingleFrame"));
  const double tx = forms::Screen::TwipsPerPixelX(), ty = forms::Screen::TwipsPerPixelY();
  const vesk::window1& w = Plot(1);
  const std::vector<std::string> setUp{"Create",
                                       "DisableHotKeys",
                                       "FileName " + file,
                                       "StartX " + Pixels(w.Left(), tx),
                                       "StartY " + Pixels(w.Top(), ty),
                                       "Width " + Pixels(w.Width(), tx),
                                       "Height " + Pixels(w.Height(), ty),
                                       "FlashRect False",
                                       "PlaybackRate 7",
                                       "CompQuality 100",
                                       "IncrementFileName False",
                                       "RecordSound False",
                                       "RecordCursor False",
                                       "PauseRec",
                                       "CaptureSingleFrame"};
  auto recorders = Recorders();
  EXPECT_EQ(recorders[0], (std::vector<std::string>{"Create", "Release"})) << "the probe, let go before the dialog";
  EXPECT_EQ(recorders[1], setUp);

  for (int i = 0; i < 3; ++i) Tick();
  recorders = Recorders();
  // The set-up makes 15 calls, so three ticks bring the list to 18. The log is read without
  // waiting, which relies on a tick not returning before its request is logged.
  EXPECT_EQ(recorders[1].size(), setUp.size() + 3) << "one frame a tick";
  EXPECT_EQ(recorders[1].back(), "CaptureSingleFrame");

  // The end of the run stops the animation and holds the recording open; that tick shows no new
  // step, so it takes no frame.
  vesk::startup.frameSkip = 500;
  // With 500 steps skipped, the next step lies beyond the end of the run.
  Tick();
  EXPECT_EQ(vesk::startup.animationRunning, 0);
  EXPECT_EQ(vesk::startup.recordingOn, 1);
  EXPECT_NE(vesk::animation.recorder, nullptr);
  EXPECT_EQ(Recorders()[1].size(), setUp.size() + 3) << "no frame after the last step's";
  // Unchecking finishes the file and lets the recorder go.
  Plot(1).cmdavi_Click();
  EXPECT_EQ(vesk::startup.recordingOn, 0);
  EXPECT_EQ(vesk::animation.recorder, nullptr);
  ASSERT_TRUE(WaitForLog(2, "Release"));
  recorders = Recorders();
  // The recorder must be told to stop before it is released, so StopRec is the last call but one.
  EXPECT_EQ(recorders[1][recorders[1].size() - 2], "StopRec");
  EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(AviRecordingTest, AllWindowsRecordsTheBoundsOfTheWindowsWithAPlotTypeAtTheirPlaces) {
  RecorderMode("accept");
  // Windows 5 and 6, the lowest on the screen, without a plot type.
  OpenSetup(
      [](vesk::setupavi& dialog) {
        dialog.Picture[4]->Click();
        dialog.cmdok.Press();
      },
      [] { vesk::portfolio.window[5].windowType = vesk::portfolio.window[6].windowType = 0; });
  // The start values lie outside any window's place, so the first window replaces them. The loop
  // ends at 4 because windows 5 and 6 have no plot type.
  double left = 1E10, top = 1E10, right = 0, bottom = 0;
  for (int w = 1; w <= 4; ++w) {
    left = std::min(left, double(Plot(w).Left()));
    top = std::min(top, double(Plot(w).Top()));
    right = std::max(right, double(Plot(w).Left() + Plot(w).Width()));
    bottom = std::max(bottom, double(Plot(w).Top() + Plot(w).Height()));
  }
  const double tx = forms::Screen::TwipsPerPixelX(), ty = forms::Screen::TwipsPerPixelY();
  EXPECT_EQ(vesk::aviRecording.recStartX, std::nearbyint(left / tx));
  EXPECT_EQ(vesk::aviRecording.recStartY, std::nearbyint(top / ty));
  // The difference is rounded, not the two edges. With edges at 100.4 and 300.6 pixels the width
  // is 200, whereas rounding each edge first would give 201.
  EXPECT_EQ(vesk::aviRecording.recWidth, std::nearbyint(right / tx - left / tx));
  EXPECT_EQ(vesk::aviRecording.recHeight, std::nearbyint(bottom / ty - top / ty));
  // Shows that leaving out window 5 made a difference; otherwise the bounds above would prove
  // nothing about windows without a plot type.
  EXPECT_LT(bottom, Plot(5).Top() + Plot(5).Height()) << "window 5 would have reached lower";
  ASSERT_TRUE(WaitForLog(2, "CaptureSingleFrame"));
  // Entry 6 is the Height call, after Create, DisableHotKeys, FileName, StartX, StartY and Width.
  EXPECT_EQ(Recorders()[1][6], "Height " + std::to_string(vesk::aviRecording.recHeight));
}

TEST_F(AviRecordingTest, ExitOfAPlotWindowFinishesAHeldRecording) {
  RecorderMode("accept");
  OpenSetup([](vesk::setupavi& dialog) { dialog.cmdok.Press(); });
  // Stopping the animation leaves the recording open. The exit is then made from window 2,
  // although window 1 started the recording.
  Plot(1).astop_Click();
  Plot(2).winexit_Click();
  EXPECT_EQ(vesk::startup.recordingOn, 0);
  EXPECT_EQ(vesk::animation.recorder, nullptr);
  ASSERT_TRUE(WaitForLog(2, "Release"));
  const auto recorders = Recorders();
  EXPECT_EQ(recorders[1][recorders[1].size() - 2], "StopRec");
}

// A refused frame and a recorder that has died take the same path: the message, the recording
// stopped and released, the animation going on.
TEST_F(AviRecordingTest, AFrameThatIsNotTakenEndsTheRecordingButNotTheAnimation) {
  for (const std::string mode : {"refuse:3", "die:3"}) {
    SCOPED_TRACE(mode);
    // The framework has already run SetUp once, so tearing down first keeps the calls paired and
    // gives each mode a fresh program and log.
    TearDown();
    SetUp();
    RecorderMode(mode);
    OpenSetup([](vesk::setupavi& dialog) { dialog.cmdok.Press(); });
    ASSERT_EQ(vesk::startup.recordingOn, 1);
    // The set-up made the first frame request, so this tick makes the second, which the recorder
    // still accepts.
    Tick();
    EXPECT_TRUE(prompter->messages.empty());
    Tick();  // the third frame request
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].prompt, "Reelspan failure");
    EXPECT_EQ(prompter->messages[0].icon, base::MsgIcon::Exclamation);
    EXPECT_EQ(vesk::startup.recordingOn, 0);
    EXPECT_EQ(vesk::animation.recorder, nullptr);
    EXPECT_EQ(vesk::startup.animationRunning, 1);
    // One more step after the failure: the animation must run on without a recorder and without
    // repeating the message.
    Tick();
    EXPECT_EQ(prompter->messages.size(), 1u) << "no further frames asked for";
    // A recorder that refuses is still alive and gets StopRec and Release. One that has died logs
    // nothing more, so its list ends with the request and there is no Release to wait for.
    if (mode == "refuse:3") {
      ASSERT_TRUE(WaitForLog(2, "Release"));
      const std::vector<std::string> calls = Recorders()[1];
      EXPECT_EQ(calls[calls.size() - 2], "StopRec");
    } else {
      const auto recorders = Recorders();
      ASSERT_EQ(recorders.size(), 2u);
      EXPECT_EQ(recorders[1].back(), "CaptureSingleFrame") << "the recorder ended at the request";
    }
  }
}

TEST_F(AviRecordingTest, CancelLeavesNoRecorderAndNoFile) {
  RecorderMode("accept");
  OpenSetup([](vesk::setupavi& dialog) { dialog.cmdcancel.Press(); });
  EXPECT_EQ(vesk::startup.recordingOn, 0);
  EXPECT_EQ(vesk::animation.recorder, nullptr);
  EXPECT_EQ(vesk::startup.animationRunning, 0);
  // The single process is the probe, whose release shows that it was not kept while the dialog was
  // cancelled.
  ASSERT_TRUE(WaitForLog(1, "Release"));
  EXPECT_EQ(Recorders().size(), 1u) << "only the probe";
  EXPECT_FALSE(std::filesystem::exists(programFolder + "/samples/lake.avi"));
  // Unchecking the mark that stayed only clears the state.
  Plot(1).cmdavi_Click();
  EXPECT_EQ(Recorders().size(), 1u);
}

TEST_F(AviRecordingTest, WithoutARecorderTheMessageShowsAndNoDialogOpens) {
  RecorderMode("accept");
  // A bus whose recorder cannot start: the stand-in's service names no program.
  ASSERT_EQ(QProcess::execute("dbus-update-activation-environment",
                              {"RECORDER_DOUBLE_MODE=absent"}), 0);
  OpenSetup([](vesk::setupavi& dialog) { dialog.cmdok.Press(); });
  // The probe fails first, so the queued step is never run and the message is the sole thing
  // shown.
  EXPECT_TRUE(modal->shownNames.empty());
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt,
            "The Reelspan application required for AVI recording is missing or not properly set up.");
  EXPECT_EQ(prompter->messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(vesk::startup.recordingOn, 0);
}

TEST_F(AviRecordingTest, DuringAnAnimationTheCommandDoesNothing) {
  RecorderMode("accept");
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  // The animation has to be running before the command is clicked; the order of these two clicks
  // is the case under test.
  Plot(1).ago_Click();
  Plot(1).cmdavi_Click();
  EXPECT_FALSE(Plot(1).cmdavi.Checked());
  EXPECT_TRUE(modal->shownNames.empty());
  // A started recorder, even the probe, would have created the log with its Create line.
  EXPECT_FALSE(std::filesystem::exists(log)) << "no recorder started";
}

TEST_F(AviRecordingTest, TheFileChooserStartsInTheDataFolderWhenTheFilesFolderIsGone) {
  ASSERT_TRUE(StartOnSample());
  // The folder "gone" is never created, so the file's own folder cannot serve as the starting
  // place.
  vesk::aviRecording.aviFileName = scratch->File("gone") + "/lake.avi";
  std::string startFolder;
  // Takes the place of the user in the file dialog: it notes the folder the dialog was given and
  // leaves a chosen file as the result.
  modal->Then([&](forms::Form&) {
    startFolder = vesk::fileDialog.fileDialogFolder;
    vesk::fileDialog.fileDialogResult = scratch->File("chosen.avi");
  });
  vesk::ChooseAviFile();
  EXPECT_EQ(startFolder, vesk::programSettings.dataFolder);
  EXPECT_EQ(forms->setupavi.lblfile.Caption(), scratch->File("chosen.avi"));
}

}  // namespace
}  // namespace vesktest
