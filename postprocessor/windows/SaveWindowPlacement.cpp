/*
 * Copies the plot windows' positions and sizes from their forms into the portfolio.
 * SaveWindowPlacement takes all windows and leaves portfolioChanged alone, while
 * StoreWindowPlacement takes one and reports a difference. Once the first has run, the second sees
 * no earlier move, so a caller that needs the change noticed must call it first.
 */
#include "postprocessor/windows/SaveWindowPlacement.h"

#include "platform/base/Numbers.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/window1.h"
#include "postprocessor/state/portfolio_model.h"

namespace vesk {

int32_t StoredTwips(double twips) { return base::ClampInt32(twips); }

void SaveWindowPlacement() {
  FormsOfPlotWindows& forms = PlotWindowForms();
  // Property by property over the six windows, as the windows have always been read.
  for (int n = 1; n <= kPlotWindows; ++n) portfolio.window[n].windowTop = StoredTwips(forms.PlotWindow(n).Top());
  for (int n = 1; n <= kPlotWindows; ++n) portfolio.window[n].windowLeft = StoredTwips(forms.PlotWindow(n).Left());
  for (int n = 1; n <= kPlotWindows; ++n) portfolio.window[n].windowWidth = StoredTwips(forms.PlotWindow(n).Width());
  for (int n = 1; n <= kPlotWindows; ++n)
    portfolio.window[n].windowHeight = StoredTwips(forms.PlotWindow(n).Height());
}

bool StoreWindowPlacement(int n) {
  const window1& form = PlotWindowForms().PlotWindow(n);
  PlotWindowSettings& s = portfolio.window[n];
  const int32_t top = StoredTwips(form.Top()), left = StoredTwips(form.Left());
  const int32_t width = StoredTwips(form.Width()), height = StoredTwips(form.Height());
  // Both sides are in stored form, so a fraction lost in rounding is no move: 1200.4 still matches
  // a stored 1200. This must come before the assignments below overwrite the old values.
  const bool changed = top != s.windowTop || left != s.windowLeft || width != s.windowWidth || height != s.windowHeight;
  if (changed) portfolio.portfolioChanged = 1;
  s.windowTop = top;
  s.windowLeft = left;
  s.windowWidth = width;
  s.windowHeight = height;
  return changed;
}

}  // namespace vesk
