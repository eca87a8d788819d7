#pragma once
// What the legend dialogs share while one is open: the band or legend row whose colour the
// category palette or the swatches pick, and the legend row being edited in "Legend Options".
#include <cstdint>

#include "postprocessor/state/state_reset.h"

namespace vesk {

struct LegendEditingState {
  // The band whose colour the category palette picks; in "Legend Options" the swatch in effect:
  // the item's own colour when the dialog opens, then the swatch last clicked, -1 while the item
  // uses the default colour and no swatch was clicked.
  int16_t legendColorChoice = 0;
  int16_t legendEditPlotType = 0;  // plot type of the window whose row was clicked: 2, 3, 4 or 8
  int32_t legendEditItem = 0;      // the item whose time the time box shows (Profile, Time Series)
};

inline LegendEditingState legendEditing;
inline const StateReset legendEditingReset{legendEditing};

}  // namespace vesk
