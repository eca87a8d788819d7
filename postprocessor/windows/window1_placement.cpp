// The plot window's placement and closing: the deferred replot after a series of resizes, and
// Exit back to the portfolio window.
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/AnimationCommands.h"
#include "postprocessor/windows/AviRecording.h"
#include "postprocessor/windows/DrawingGuard.h"
#include "postprocessor/windows/SaveWindowPlacement.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

void window1::Form_Resize() {
  if (AnyWindowBusy() || startup.animationRunning == 1 || programFlags.ignoreEvents == 1) return;
  // Every resize restarts the wait: the replot follows the last one of a series.
  Timer1.SetEnabled(false);
  Timer1.SetEnabled(true);
  plotCommand.windowResizePending[m_number] = 1;
  MakeCurrent();
  if (!StoreWindowPlacement(m_number)) return;
  // A quick redraw meanwhile: the slow renderers wait for the timer and draw only their frame.
  Canvas().Cls();
  DrawSameFrame();
  DrawGridLinesOnScreen();
}

void window1::Timer1_Timer() {
  Timer1.SetEnabled(false);
  PlotWindowForms().WaitingCommands().RunOrDefer([this] {
    MakeCurrent();
    plotCommand.windowResizePending[m_number] = 0;
    StoreWindowPlacement(m_number);
    programFlags.reloadData = 1;
    Canvas().Cls();
    DrawSameFrame();
    DrawGridLinesOnScreen();
  });
}

void window1::winexit_Click() {
  if (startup.animationRunning == 1 || AnyWindowBusy()) return;
  if (startup.recordingOn == 1) StopRecording();
  pointer.pointerMoved = 0;
  SaveWindowPlacement();
  FormsOfPlotWindows& f = PlotWindowForms();
  for (int w = 1; w <= kPlotWindows; ++w) f.PlotWindow(w).Hide();
  // Run files are opened and closed within each draw, so none is open here to close.
  f.ShowPortfolioWindow();
}

}  // namespace vesk
