#pragma once
// The user scale of a window's last draw, set again on a surface after work in pixels.
#include "platform/base/Array1.h"
#include "platform/graphics/Surface.h"

namespace vesk {

struct ScaleCorners {
  double left = 0, top = 0, right = 1, bottom = 1;
};

// (left, top)-(right, bottom) of a window's Scale rectangle `main` (left, right, bottom, top at
// 1..4); with mirrored the X range of its mirrored rectangle `alt`, running from its second limit
// at the left to its first at the right.
inline ScaleCorners WindowScaleCorners(const base::Array1<double>& main, const base::Array1<double>& alt, bool mirrored) {
  if (mirrored) return {alt[2], main[4], alt[1], main[3]};
  return {main[1], main[4], main[2], main[3]};
}

inline void SetWindowScale(graphics::Surface& surface, const ScaleCorners& c) {
  surface.SetScale(c.left, c.top, c.right, c.bottom);
}

}  // namespace vesk
