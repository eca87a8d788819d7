#pragma once
// What the program keeps of the forms for the portfolio file: the fonts recorded at start-up to
// fall back on, and the screen the placements refer to. Each plot window's own font and place
// are its form's.
#include <cstdint>

#include "postprocessor/portfolio/PlotWindowForm.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct WindowForms {
  FormFont plotFormFont;  // the plot windows' design font
  FormFont mainFormFont;  // the portfolio window's font
  // The whole primary screen in twips (1440 per logical inch).
  int32_t screenWidthTwips = 0;
  int32_t screenHeightTwips = 0;
};

inline WindowForms windowForms;
inline const StateReset windowFormsReset{windowForms};

}  // namespace vesk
