#pragma once
// Whether a renderer has opened a plot side file since the last export took it.
#include <cstdint>

#include "postprocessor/state/state_reset.h"

namespace vesk {

struct SideFileState {
  int16_t tmpFileOpen = 0;  // set by the curve renderers; the export clears it
};

inline SideFileState sideFile;
inline const StateReset sideFileReset{sideFile};

}  // namespace vesk
