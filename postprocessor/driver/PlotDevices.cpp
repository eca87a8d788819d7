/*
 * Resolves a device number to its surface or pen through the pointers plotDevices holds at each
 * call. Only DeviceSurface checks for a missing form or printer; the other functions that use them
 * dereference directly.
 */
#include "postprocessor/driver/PlotDevices.h"

#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"

namespace vesk {

graphics::Surface* DeviceSurface(int device) {
  if (device != 0) return plotDevices.printer;
  return plotDevices.currentPlotForm != nullptr ? &plotDevices.currentPlotForm->Canvas() : nullptr;
}

WindowDrawCache& CurrentDrawCache() { return plotDevices.currentPlotForm->DrawCache(); }

graphics::Surface& WorkCanvas() {
  // The hidden form `work` is made once, when printed text first needs it.
  static const std::unique_ptr<graphics::Surface> work = CreateWorkCanvas();
  return *work;
}

PrinterText CurrentPrinterText() {
  return PrinterText{*plotDevices.printer, WorkCanvas(), drawState.printing};
}

// The printer pen is given the plot edges, so SetPlotArea must have set them first.
DevicePen DriverPen(int device) {
  if (device == 0) return DevicePen(*DeviceSurface(0));
  const DriverValues& v = driverState.values;
  return DevicePen(CurrentPrinterText(), v.plotLeft, v.plotRight, v.plotBottom, v.plotTop);
}

}  // namespace vesk
