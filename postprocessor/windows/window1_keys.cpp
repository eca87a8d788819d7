// The plot window's keys and its Animation menu: frame steps, start and stop, Esc during a long
// draw, and the menu's check marks; Hide and the Edit menu's copies.
#include "platform/base/Prompt.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/driver/AnimationControl.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/AnimationCommands.h"
#include "postprocessor/windows/AviRecording.h"
#include "postprocessor/windows/CopyCommands.h"
#include "postprocessor/windows/WindowComposition.h"
#include "postprocessor/windows/DrawingGuard.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {

constexpr int kCtrlMask = 2;
constexpr int kEsc = 27;

// Page Up, Left and Up step back; Page Down, Right and Down forward; 0 for any other key.
int16_t StepDirection(int keyCode) {
  switch (keyCode) {
    case 33: case 37: case 38: return -1;
    case 34: case 39: case 40: return 1;
    default: return 0;
  }
}

}  // namespace

void window1::Form_KeyDown(int& keyCode, int shift) {
  if (AnyWindowBusy()) return;
  pointer.ctrlKeyDown = (shift & kCtrlMask) ? 1 : 0;
  if (startup.animationRunning == 1) return;
  if (const int16_t direction = StepDirection(keyCode); direction != 0) StepAnimationWindows(direction);
}

void window1::Form_KeyPress(int& keyAscii) {
  // Esc is the one key that acts during a long draw: the renderer stops at its next test.
  for (int k = 1; k <= kPlotWindows; ++k) {
    if (driverState.windowBusy[k] == 1 && keyAscii == kEsc) {
      keyAscii = 0;
      driverState.cancelDrawing = 1;
    }
  }
  if (AnyWindowBusy()) return;
  if (startup.animationRunning == 1) return base::ShowMessages(StopAnimation());
  MakeCurrent();
  if (portfolio.window[m_number].windowType == kAnimation) StartAnimation();
}

void window1::Form_KeyUp(int&, int shift) {
  if (AnyWindowBusy()) return;
  pointer.ctrlKeyDown = (shift & kCtrlMask) ? 1 : 0;
}

void window1::animation_Click() {
  if (AnyWindowBusy() || plotClick.animationMenuBusy == 1) return;
  plotClick.animationMenuBusy = 1;
  MakeCurrent();
  const PlotWindowSettings& s = portfolio.window[m_number];
  cmdhydro.SetChecked(s.hydrographFlag != 0);
  cmdprofile.SetChecked(s.hydrographFlag == 0 || s.hydrographFlag == 1);
  cmdselect.SetChecked(s.cellMarkingFlag == 1);
  cmddiff.SetChecked(s.differenceFlag == 1);
  // A recording stopped elsewhere (Exit, a refused frame) shows as stopped.
  cmdavi.SetChecked(startup.recordingOn == 1);
  plotClick.animationMenuBusy = 0;
}

void window1::ago_Click() { PlotWindowForms().WaitingCommands().RunOrDefer([] { StartAnimation(); }); }

void window1::astop_Click() {
  PlotWindowForms().WaitingCommands().RunOrDefer([] { base::ShowMessages(StopAnimation()); });
}

void window1::areset_Click() { PlotWindowForms().WaitingCommands().RunOrDefer([] { ResetAnimation(); }); }

void window1::cmdavi_Click() { AviRecordingCommand(*this); }

void window1::cmdhide_Click() {
  if (AnyWindowBusy()) return;
  ComposeWindowsForCopy();
}

void window1::cmdcopy1_Click() { CopyPlotWindow(m_number); }

void window1::cmdcopy2_Click() { CopyAllWindows(); }

void window1::daystart_Click() {
  if (startup.animationRunning == 1) return;
  MakeCurrent();
  if (const PlotEditors& editors = PlotWindowForms().Editors(); editors.SetStartingDay) editors.SetStartingDay(programFlags.currentWindow);
}

void window1::setrate_Click() {
  PlotWindowForms().WaitingCommands().RunOrDefer([this] {
    MakeCurrent();
    if (const PlotEditors& editors = PlotWindowForms().Editors(); editors.EditFrameRate) editors.EditFrameRate();
  });
}

}  // namespace vesk
