/*
 * Steps and resets the Animation windows on command; a window must be made current before its
 * frame is drawn, because the overlays go to whichever plot form is current.
 */
#include "postprocessor/windows/AnimationCommands.h"

#include "platform/base/Prompt.h"
#include "postprocessor/windows/AnimationTimer.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/window1.h"
#include "postprocessor/driver/AnimationControl.h"
#include "postprocessor/render/AnimationFrame.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/ReplotAllWindows.h"
#include "postprocessor/windows/SaveWindowPlacement.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/driver/PLOTS1.h"

namespace vesk {

void DrawAnimationWindowFrame(int w) {
  window1& form = PlotWindowForms().PlotWindow(w);
  form.MakeCurrent();
  const FrameStep step = DrawAnimationFrame(AnimationFrameOf(w));
  KeepDrawChanges(w, step.reports);
  base::ShowMessages(RenderReports(step.reports));
  // An unreadable record ends this window's step before its overlays and refresh, but
  // StepAnimationWindows still goes on to the next window.
  if (step.unreadRun) {
    base::MsgBox(UnreadFileMessage(*step.unreadRun), base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return;
  }
  // A hydrographFlag of 2 leaves out only the overlays; the frame itself is still shown.
  if (portfolio.window[w].hydrographFlag != 2) DrawFrameOverlays(w);
  // A step is shown at once, as the timer's is.
  form.Refresh();
}

void StepAnimationWindows(int16_t direction) {
  animation.animationDirection = direction;
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowForms().PlotWindow(w).MakeCurrent();
    if (portfolio.window[w].windowType == kAnimation) DrawAnimationWindowFrame(w);
  }
}

void ResetAnimation() {
  // Stopped first, so the windows are not rebuilt while the animation is still running.
  base::ShowMessages(StopAnimation());
  SaveWindowPlacement();
  ReplotAllWindows();
}

}  // namespace vesk
