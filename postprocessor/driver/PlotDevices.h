#pragma once
// The surfaces the plot driver and the renderers draw on: the current plot window (device 0),
// the printer's document while a print command runs (any other device), and the hidden canvas
// `work` of printed text; and the phases the driver calls.
#include <memory>

#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/driver/PlotPhases.h"
#include "postprocessor/driver/PlotWindowTarget.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct PlotDevices {
  PlotWindowTarget* currentPlotForm = nullptr;  // set by the caller with currentWindow
  graphics::Surface* printer = nullptr;         // the print document while a print command runs
  std::unique_ptr<graphics::Surface> work;      // made on first use
  PlotPhases* phases = nullptr;                 // nullptr: the frame alone
};

inline PlotDevices plotDevices;
inline const StateReset plotDevicesReset{plotDevices};

// The surface of a device: 0 the current plot window, any other value the printer. Null when
// that device is not there.
graphics::Surface* DeviceSurface(int device);
// The canvas `work`, made as designed on first use.
graphics::Surface& WorkCanvas();
// The printed-text routines on the current printer; the printer must be set.
PrinterText CurrentPrinterText();
// The phases in use, or ones that do nothing.
PlotPhases& CurrentPlotPhases();

}  // namespace vesk
