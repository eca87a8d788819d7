#include "postprocessor/app/PlotWindowPhases.h"

#include "postprocessor/driver/AutomaticScales.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/state/program_flags.h"

namespace vesk {

void PlotWindowPhases::SetAutomaticScales(int /*device*/) {
  // The headroom of an Animation axis is measured on the window even while printing.
  if (plotDevices.currentPlotForm == nullptr) return;
  vesk::SetAutomaticScales(programFlags.currentWindow, plotDevices.currentPlotForm->Canvas());
}

}  // namespace vesk
