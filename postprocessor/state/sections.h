#pragma once
// The section state of the program's Animation windows, which the driver lends to every draw.
#include "postprocessor/portfolio/SectionState.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline SectionState sections;
inline const StateReset sectionsReset{sections};

}  // namespace vesk
