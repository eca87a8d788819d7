#pragma once
// What PLOT prepares for the plot windows and the renderers.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct PlotCommandState {
  std::string windowCaptionPrefix;
  base::Array1<int16_t> windowMixedConstituents{kPlotWindows};
  base::Array1<int16_t> windowResizePending{kPlotWindows};
  int16_t animationTickBusy = 0;
  int16_t redrawSameFrame = 0;
  int16_t exportToExcel = 0;  // 1 when Export was ordered "to Excel", 0 "to File"
};

inline PlotCommandState plotCommand;
inline const StateReset plotCommandReset{plotCommand};

}  // namespace vesk
