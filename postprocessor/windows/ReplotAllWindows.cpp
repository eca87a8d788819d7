/*
 * Rebuilds the window types from the item list, then goes over the windows twice: the first pass
 * applies visibility while events are muted, the second draws. Both passes point currentPlotForm
 * at the window being handled, because it is shared state, and it stays on the last window
 * afterwards.
 */
#include "postprocessor/windows/ReplotAllWindows.h"

#include "platform/forms/Application.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/window1.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/WindowVisibility.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"

namespace vesk {

void ReplotAllWindows() {
  FormsOfPlotWindows& forms = PlotWindowForms();
  ::forms::ScopedFlag muted(programFlags.ignoreEvents);
  // Cleared first, so that a window no item refers to ends as type 0 and the drawing pass skips
  // it.
  for (int w = 1; w <= kPlotWindows; ++w) portfolio.window[static_cast<size_t>(w)].windowType = 0;
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    const PortfolioItem& item = portfolio.item[static_cast<size_t>(i)];
    if (item.itemWindow >= 1 && item.itemWindow <= kPlotWindows)
      portfolio.window[static_cast<size_t>(item.itemWindow)].windowType = item.itemPlotType;
  }
  for (int w = 1; w <= kPlotWindows; ++w) {
    plotDevices.currentPlotForm = &forms.PlotWindow(w);
    ApplyWindowVisibility(w);
  }
  // The window system reports the new places and sizes later, as events: they must find the
  // events still muted rather than start six resize replots.
  ::forms::Application::DoEvents();
  muted.Restore();
  for (int w = 1; w <= kPlotWindows; ++w) {
    // Set on each round, so every draw starts with the flag raised whatever the previous one did
    // to it.
    programFlags.reloadData = 1;
    programFlags.currentWindow = static_cast<int16_t>(w);
    plotDevices.currentPlotForm = &forms.PlotWindow(w);
    if (portfolio.window[static_cast<size_t>(w)].windowType != 0) forms.PlotWindow(w).DrawOnScreen();
  }
}

}  // namespace vesk
