#pragma once
// The legend row or colour band being edited, shared by the element editor, "Legend Options" and
// the band dialog with its category palette.
#include <cstdint>

#include "postprocessor/state/state_reset.h"

namespace vesk {

struct LegendEditState {
  int16_t legendEditPlotType = 0;  // plot type of the window whose row was clicked: 2, 3, 4 or 8; 0 while an axis is edited
  int32_t legendEditItem = 0;      // the item whose time the time box shows (Profile, Time Series)
  // The swatch or band colour in effect: in "Legend Options" the item's own colour when the dialog
  // opens, then the swatch last clicked (-1 while the item uses the default colour and no swatch
  // was clicked); in the band dialog the band whose colour the palette picks.
  int16_t legendColorChoice = -1;
};

inline LegendEditState legendEdit;
inline const StateReset legendEditReset{legendEdit};

}  // namespace vesk
