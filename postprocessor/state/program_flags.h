#pragma once
// Program-wide flags of vesk32.
#include <cstdint>

#include "postprocessor/state/state_reset.h"

namespace vesk {

struct ProgramFlags {
  int16_t startingUp = 0;    // 1 while the start-up form loads; nothing draws meanwhile
  int16_t ignoreEvents = 0;  // 1 while code fills controls whose handlers must not run
  int16_t autoConvert = 0;   // 1: run-file lengths and elevations are converted to feet and miles
  int16_t reloadData = 0;    // 1 after the portfolio, an item or its data changed
  int16_t currentWindow = 0; // plot window 1..6 being drawn or handled
};

inline ProgramFlags programFlags;
inline const StateReset programFlagsReset{programFlags};

}  // namespace vesk
