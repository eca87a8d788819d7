// Until the animation timer and the frame step are built: the timer switched on and off and the
// state that says so.
#include "postprocessor/windows/AnimationCommands.h"

#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/ReplotAllWindows.h"
#include "postprocessor/windows/SaveWindowPlacement.h"

namespace vesk {

void StartAnimation() {
  Forms().frmadd.animationtimer.SetEnabled(true);
  startup.animationRunning = 1;
}

void StopAnimation() {
  Forms().frmadd.animationtimer.SetEnabled(false);
  startup.animationRunning = 0;
}

void StepAnimationWindows(int16_t) {}

void ResetAnimation() {
  StopAnimation();
  SaveWindowPlacement();
  ReplotAllWindows();
}

void StopRecording() { startup.recordingOn = 0; }

}  // namespace vesk
