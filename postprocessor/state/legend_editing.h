#pragma once
// What the legend dialogs share while one is open: the band or legend row whose colour the
// category palette or the swatches pick.
#include <cstdint>

#include "postprocessor/state/state_reset.h"

namespace vesk {

struct LegendEditingState {
  int16_t legendColorChoice = 0;
};

inline LegendEditingState legendEditing;
inline const StateReset legendEditingReset{legendEditing};

}  // namespace vesk
