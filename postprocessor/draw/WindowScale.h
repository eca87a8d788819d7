#pragma once
// The user scale of a window's last draw, set again on a surface after work in pixels.
#include <cstddef>

#include "platform/graphics/Surface.h"
#include "postprocessor/state/driver.h"

namespace vesk {

struct ScaleCorners {
  double left = 0, top = 0, right = 1, bottom = 1;
};

// (left, top)-(right, bottom) from windowScale(w); with mirrored the X range of windowAltScale(w),
// running from its second limit at the left to its first at the right.
inline ScaleCorners WindowScaleCorners(size_t w, bool mirrored) {
  const auto& main = driverState.scales.windowScale[w];
  const auto& alt = driverState.scales.windowAltScale[w];
  if (mirrored) return {alt[2], main[4], alt[1], main[3]};
  return {main[1], main[4], main[2], main[3]};
}

inline void SetWindowScale(graphics::Surface& surface, size_t w, bool mirrored) {
  const ScaleCorners c = WindowScaleCorners(w, mirrored);
  surface.SetScale(c.left, c.top, c.right, c.bottom);
}

}  // namespace vesk
