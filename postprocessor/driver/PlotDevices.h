#pragma once
// The surfaces the plot driver and the renderers draw on, by the device numbers the drawing code
// passes.
#include "platform/graphics/Surface.h"
#include "postprocessor/draw/DevicePen.h"
#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/draw/PlotWindowTarget.h"
#include "postprocessor/state/plot_devices.h"

namespace vesk {

// The surface of a device: 0 the current plot window, any other value the printer. Null when
// that device is not there.
graphics::Surface* DeviceSurface(int device);
// The draw cache of the current plot form, the window being drawn; the form must be set.
WindowDrawCache& CurrentDrawCache();
// The canvas `work`, made as designed on first use.
graphics::Surface& WorkCanvas();
// The printed-text routines on the current printer; the printer must be set.
PrinterText CurrentPrinterText();
// The pen of the axis and title phases on a device that is there; printed text restores the
// driver's plot Scale (plotLeft, plotRight, plotBottom, plotTop).
DevicePen DriverPen(int device);

}  // namespace vesk
