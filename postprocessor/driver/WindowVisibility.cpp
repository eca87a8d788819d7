#include "postprocessor/driver/WindowVisibility.h"

#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/state/portfolio_model.h"

namespace vesk {

void ApplyWindowVisibility(int n) {
  PlotWindowTarget* form = plotDevices.currentPlotForm;
  if (form == nullptr || n < 1 || n > kPlotWindows) return;
  const PlotWindowSettings& settings = portfolio.window[static_cast<size_t>(n)];
  if (settings.windowType != 0) {
    form->Show();
  } else {
    form->Hide();
  }
  // As stored, unchecked against the screen: the placement dialog is where it is corrected.
  form->SetTop(settings.windowTop);
  form->SetLeft(settings.windowLeft);
  form->SetHeight(settings.windowHeight);
  form->SetWidth(settings.windowWidth);
}

}  // namespace vesk
