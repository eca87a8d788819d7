#pragma once
// The warning that the display shows too few colours for the plots.
#include "platform/base/Prompt.h"
#include "postprocessor/state/settings.h"

namespace vesk {

inline constexpr const char* kColorDepthWarning =
    "Warning: Insufficient color depth. For best results, change your display settings to 64K "
    "colors (16 bit) or above.";

// Shown at most once while the program runs, and only on a display that reproduces fewer than 30
// grey levels exactly: when an Animation or Time-Depth plot is chosen, and before one is drawn.
inline void ColorDepthWarning() {
  if (colorScale.exactGreyLevels < 30 && colorScale.colorDepthWarned == 0) {
    base::MsgBox(kColorDepthWarning, base::MsgButtons::OK, base::MsgIcon::Exclamation);  // the program's title
    colorScale.colorDepthWarned = 1;
  }
}

}  // namespace vesk
