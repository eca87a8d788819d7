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

void StepAnimationWindows(int16_t direction) {
  animation.animationDirection = direction;
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowForms().PlotWindow(w).MakeCurrent();
    const PlotWindowSettings& s = portfolio.window[w];
    if (s.windowType != kAnimation) continue;
    try {
      ShowRenderReports(DrawAnimationFrame(PlotFrameOf(w)).reports);
    } catch (const PlotDrawError& e) {
      base::MsgBox("Error reading file " + e.file() + "\r" + e.what(), base::MsgButtons::OK, base::MsgIcon::Exclamation);
      continue;
    }
    if (s.hydrographFlag != 2) DrawFrameOverlays(w);
    // A key's step is shown at once, as the timer's is.
    PlotWindowForms().PlotWindow(w).Refresh();
  }
}

void ResetAnimation() {
  StopAnimation();
  SaveWindowPlacement();
  ReplotAllWindows();
}

}  // namespace vesk
