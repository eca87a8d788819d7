#include "postprocessor/driver/PlotDevices.h"

#include "postprocessor/state/draw.h"

namespace vesk {

graphics::Surface* DeviceSurface(int device) {
  if (device != 0) return plotDevices.printer;
  return plotDevices.currentPlotForm != nullptr ? &plotDevices.currentPlotForm->Canvas() : nullptr;
}

graphics::Surface& WorkCanvas() {
  if (!plotDevices.work) plotDevices.work = CreateWorkCanvas();
  return *plotDevices.work;
}

PrinterText CurrentPrinterText() {
  return PrinterText{*plotDevices.printer, WorkCanvas(), drawState.printing};
}

PlotPhases& CurrentPlotPhases() {
  static PlotPhases none;
  return plotDevices.phases != nullptr ? *plotDevices.phases : none;
}

}  // namespace vesk
