#pragma once
// What the plot driver and the renderers draw on: the current plot window (device 0) and the
// printer's document while a print command runs (any other device). Neither is owned here.
#include "postprocessor/state/state_reset.h"

namespace graphics {
class Surface;
}

namespace vesk {

class PlotWindowTarget;

struct PlotDevices {
  PlotWindowTarget* currentPlotForm = nullptr;  // set by the caller with currentWindow
  graphics::Surface* printer = nullptr;         // the print document while a print command runs
};

inline PlotDevices plotDevices;
inline const StateReset plotDevicesReset{plotDevices};

}  // namespace vesk
