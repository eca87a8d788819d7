#pragma once
// What the portfolio file keeps of the plot-window forms besides their settings: each window's
// font, the fonts recorded at start-up to fall back on, and the screen the placements refer to.
#include <cstdint>

#include "platform/base/Array1.h"
#include "postprocessor/portfolio/PlotWindowForm.h"
#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct WindowForms {
  base::Array1<FormFont> plotWindowFont{kPlotWindows};
  FormFont plotFormFont;  // the plot windows' design font
  FormFont mainFormFont;  // the portfolio window's font
  // The whole primary screen in twips (1440 per logical inch).
  int32_t screenWidthTwips = 0;
  int32_t screenHeightTwips = 0;
};

inline WindowForms windowForms;
inline const StateReset windowFormsReset{windowForms};

}  // namespace vesk
