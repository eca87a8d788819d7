#pragma once
// The drawing guard of the plot windows' handlers: while a long renderer draws a window (and lets
// pending events run), the handlers of every plot window turn away.
#include "postprocessor/state/driver.h"

namespace vesk {

inline bool AnyWindowBusy() {
  for (int w = 1; w <= kPlotWindows; ++w)
    if (driverState.windowBusy[static_cast<size_t>(w)] == 1) return true;
  return false;
}

}  // namespace vesk
