#include "postprocessor/driver/PlotDevices.h"

#include "postprocessor/state/draw.h"

namespace vesk {

graphics::Surface* DeviceSurface(int device) {
  if (device != 0) return plotDevices.printer;
  return plotDevices.currentPlotForm != nullptr ? &plotDevices.currentPlotForm->Canvas() : nullptr;
}

graphics::Surface& WorkCanvas() {
  // The hidden form `work` is made once, when printed text first needs it.
  static const std::unique_ptr<graphics::Surface> work = CreateWorkCanvas();
  return *work;
}

PrinterText CurrentPrinterText() {
  return PrinterText{*plotDevices.printer, WorkCanvas(), drawState.printing};
}

}  // namespace vesk
