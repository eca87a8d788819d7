#pragma once
// The user scale of a window's last draw, set again on a surface after work in pixels.
#include <cstddef>

#include "platform/graphics/Surface.h"
#include "postprocessor/state/driver.h"

namespace vesk {

// Scale (left, top)-(right, bottom) from windowScale(w); with mirrored the X range of
// windowAltScale(w), running from its second limit at the left to its first at the right.
inline void SetWindowScale(graphics::Surface& surface, size_t w, bool mirrored) {
  const auto& main = driverState.scales.windowScale[w];
  const auto& alt = driverState.scales.windowAltScale[w];
  if (mirrored) {
    surface.SetScale(alt[2], main[4], alt[1], main[3]);
  } else {
    surface.SetScale(main[1], main[4], main[2], main[3]);
  }
}

}  // namespace vesk
