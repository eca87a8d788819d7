#include "postprocessor/windows/AnimationTimer.h"

#include "platform/base/Prompt.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/draw/GridLines.h"
#include "postprocessor/draw/ZoneOutline.h"
#include "postprocessor/driver/AnimationControl.h"
#include "postprocessor/render/AnimationFrame.h"
#include "postprocessor/render/VelocityVectors.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/AviRecording.h"
#include "postprocessor/windows/DrawingGuard.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/driver/PLOTS1.h"

namespace vesk {

namespace {

void MakeCurrent(const std::function<PlotWindowTarget&(int)>& plotWindow, int w) {
  programFlags.currentWindow = static_cast<int16_t>(w);
  plotDevices.currentPlotForm = &plotWindow(w);
}

}  // namespace

void DrawFrameOverlays(int w) {
  const size_t sw = static_cast<size_t>(w);
  const PlotWindowSettings& s = portfolio.window[sw];
  graphics::Surface& window = plotDevices.currentPlotForm->Canvas();
  if (s.orientation == 1) SetWindowScale(window, plotDevices.currentPlotForm->DrawCache(), true);
  const PlotFrame frame = PlotFrameOf(w);
  if (s.arrowOption == 1) {
    DrawVelocityVectors(RenderArea{.window = w, .device = 0, .surface = window, .frame = frame, .printerText = {}});
  }
  if (s.cellMarkingFlag == 1) {
    if (const auto unread = DrawZoneOutline(frame, window, nullptr, 0)) {
      base::MsgBox(*unread, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    }
  }
  DrawGridLines(s, window, 0);
  if (s.orientation == 1) SetWindowScale(window, plotDevices.currentPlotForm->DrawCache(), false);
}

void AnimationTick(const std::function<PlotWindowTarget&(int)>& plotWindow, const std::function<void()>& letEventsRun) {
  if (plotCommand.animationTickBusy == 1) {
    letEventsRun();
    return;
  }
  // A full draw in progress owns the current window; the next tick takes the step instead.
  if (AnyWindowBusy()) return;
  // Busy through the frame too: a tick arriving while the windows are composed for the frame
  // would otherwise step them again before this step is recorded.
  forms::ScopedFlag busy(plotCommand.animationTickBusy);
  bool stepped = false;
  for (int w = 1; w <= kPlotWindows; ++w) {
    MakeCurrent(plotWindow, w);
    const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
    if (s.windowType != kAnimation) continue;
    const FrameStep step = DrawAnimationFrame(AnimationFrameOf(w));
    KeepDrawChanges(w, step.reports);
    base::ShowMessages(RenderReports(step.reports));
    stepped = step.outcome == FrameOutcome::Drawn || stepped;
    if (step.unreadRun) {
      base::ShowMessages(StopAnimation());
      base::MsgBox(UnreadFileMessage(*step.unreadRun), base::MsgButtons::OK, base::MsgIcon::Exclamation);
    }
    if (s.hydrographFlag == 2) continue;
    DrawFrameOverlays(w);
  }
  for (int w = 1; w <= kPlotWindows; ++w) {
    MakeCurrent(plotWindow, w);
    plotDevices.currentPlotForm->Refresh();
  }
  // The tick that ends the run shows the last step again: its frame would be a copy.
  if (stepped || startup.animationRunning == 1) RecordAnimationFrame(letEventsRun);
}

}  // namespace vesk
