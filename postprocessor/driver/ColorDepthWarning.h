#pragma once
// The warning that the display shows too few colours for the plots.
#include <optional>

#include "platform/base/Message.h"
#include "postprocessor/state/settings.h"

namespace vesk {

inline constexpr const char* kColorDepthWarning =
    "Warning: Insufficient color depth. For best results, change your display settings to 64K "
    "colors (16 bit) or above.";

// Shown at most once while the program runs, and only on a display that reproduces fewer than 30
// grey levels exactly: when an Animation or Time-Depth plot is chosen, and before one is drawn.
// Returns the warning when it is due, and counts it as shown.
[[nodiscard]] inline std::optional<base::MessageRequest> ColorDepthWarning() {
  if (colorScale.exactGreyLevels >= 30 || colorScale.colorDepthWarned != 0) return std::nullopt;
  colorScale.colorDepthWarned = 1;
  return base::Warning(kColorDepthWarning);  // the program's title
}

}  // namespace vesk
