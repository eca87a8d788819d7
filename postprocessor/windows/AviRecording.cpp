#include "postprocessor/windows/AviRecording.h"

#include <filesystem>
#include <vector>

#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/DisplaySync.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/dialogs/setupavi.h"
#include "postprocessor/windows/window1.h"
#include "postprocessor/driver/AnimationControl.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/Reelsp2Recorder.h"
#include "postprocessor/windows/SaveWindowPlacement.h"
#include "postprocessor/windows/WindowComposition.h"

namespace vesk {

namespace {

void ShowRecorderMissing() {
  startup.recordingOn = 0;
  animation.recorder.reset();
  base::MsgBox(kRecorderMissingMessage, base::MsgButtons::OK, base::MsgIcon::Exclamation);
}

// The run's folder and name with ".avi", as a full path: the recorder has a folder of its own.
std::string DefaultAviFileName(int window) {
  const PortfolioItem& item = portfolio.item[DrawCacheOf(window).mainItem];
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(base::ResolvePath(item.itemFolder), error);
  return base::WithTrailingSeparator(folder.lexically_normal().string()) + item.itemRunName + ".avi";
}

dialogs::TwipsRect PresentPlace(const window1& w) {
  return {static_cast<double>(w.Left()), static_cast<double>(w.Top()), static_cast<double>(w.Width()),
          static_cast<double>(w.Height())};
}

std::vector<dialogs::TwipsRect> TypedWindowsStoredPlaces() {
  std::vector<dialogs::TwipsRect> places;
  for (int k = 1; k <= kPlotWindows; ++k) {
    const PlotWindowSettings& s = portfolio.window[k];
    if (s.windowType == 0) continue;
    places.push_back({static_cast<double>(s.windowLeft), static_cast<double>(s.windowTop),
                      static_cast<double>(s.windowWidth), static_cast<double>(s.windowHeight)});
  }
  return places;
}

// OK of the dialog: a recorder of its own, set up and paused, its first frame asked for, and
// the animation started.
void StartRecording(window1& window) {
  FormsOfPlotWindows& forms = PlotWindowForms();
  std::unique_ptr<Reelsp2Recorder> recorder = Reelsp2Recorder::Create();
  if (!recorder) return ShowRecorderMissing();
  const RecordingSetup setup{aviRecording.aviFileName, aviRecording.recStartX, aviRecording.recStartY,
                             aviRecording.recWidth,    aviRecording.recHeight, startup.playbackRate};
  if (!recorder->StartPaused(setup)) {
    // A recorder that broke off while being set up may still hold a file open.
    recorder->StopRec();
    return ShowRecorderMissing();
  }
  for (int w = 1; w <= kPlotWindows; ++w) forms.PlotWindow(w).Refresh();
  if (forms.AviSetup().Borderless()) ComposeWindowsForRecording();
  forms::SyncWithDisplay();
  // Not looked at: the recorder may not have reached its paused state yet.
  recorder->CaptureSingleFrame();
  animation.recorder = std::move(recorder);
  forms::Application::DoEvents();
  window.Activate();
  StartAnimation();
}

}  // namespace

void AviRecordingCommand(window1& window) {
  if (startup.animationRunning == 1) return;
  window.cmdavi.SetChecked(!window.cmdavi.Checked());
  window.MakeCurrent();
  startup.recordingOn = window.cmdavi.Checked() ? 1 : 0;
  if (startup.recordingOn == 0) {
    if (animation.recorder) StopRecording();
    return;
  }
  // The probe: every creation starts a recorder process, so this one is let go at once.
  if (!Reelsp2Recorder::Create()) return ShowRecorderMissing();
  SaveWindowPlacement();
  setupavi& dialog = PlotWindowForms().AviSetup();
  aviRecording.aviFileName = DefaultAviFileName(window.Number());
  dialog.lblfile.SetCaption(aviRecording.aviFileName);
  dialog.SetWindows(PresentPlace(window), TypedWindowsStoredPlaces());
  dialog.DrawPreviews();
  dialog.optrecarea[0]->SetValue(true);
  dialog.lstrate.SetListIndex(startup.playbackRate - 1);
  dialog.ShowModal();
  if (startup.recordingOn == 1) StartRecording(window);
}

void ChooseAviFile() {
  FormsOfPlotWindows& forms = PlotWindowForms();
  // Always from the default name's folder; a folder that is gone gives the data folder.
  std::string folder = base::FolderOf(aviRecording.aviFileName);
  if (folder.empty() || !base::FolderExists(folder)) folder = programSettings.dataFolder;
  forms.ChooseFileName("AVI file name", "avi", folder, "AVI file", "AVI files");
  if (!fileDialog.fileDialogResult.empty()) forms.AviSetup().lblfile.SetCaption(fileDialog.fileDialogResult);
}

void RecordAnimationFrame(const std::function<void()>& letEventsRun) {
  if (startup.recordingOn != 1 || !animation.recorder) return;
  if (PlotWindowFormsInstalled() && PlotWindowForms().AviSetup().Borderless()) {
    ComposeWindowsForRecording();
    letEventsRun();
  }
  // The recorder grabs the screen when it handles the call: the step must be on it by then.
  forms::SyncWithDisplay();
  if (animation.recorder->CaptureSingleFrame()) return;
  base::MsgBox(kRecorderFailureMessage, base::MsgButtons::OK, base::MsgIcon::Exclamation);
  StopRecording();
}

void StopRecording() {
  startup.recordingOn = 0;
  // A recorder that has ended has nothing to finish: its answer is not looked at.
  if (animation.recorder) animation.recorder->StopRec();
  animation.recorder.reset();
}

}  // namespace vesk
