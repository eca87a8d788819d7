#pragma once
// How a scale maps onto a surface's pixels: the scale's left and top corner and its extent in its
// own units, over the surface's size in pixels. The surface converts every coordinate with it; a
// caller that converts many points in a scale the surface is not set to keeps one of its own.
#include <algorithm>
#include <cmath>
#include <optional>

namespace graphics {

// Far beyond any page, yet safe to hand to integer pixel calls.
inline constexpr double kPixelLimit = 1.0e7;

// std::lround for values within the pixel limit, without the library call: a frame rounds the
// corners of tens of thousands of cells and the ends of as many arrow strokes. Adding the largest
// double below one half, signed as the value, and truncating rounds every value below 2^52 half
// away from zero: a rest just below one half stays below one after the addition.
inline int RoundHalfAway(double value) {
  return static_cast<int>(value + std::copysign(0.49999999999999994, value));
}

// A coordinate in pixels as the integer pixel calls take it; false for NaN and infinities, which
// would otherwise turn into undefined integers.
inline bool ToDevice(double value, int& out) {
  // One test for the common case: a coordinate within the limit is finite and needs no clamping.
  if (std::fabs(value) <= kPixelLimit) {
    out = RoundHalfAway(value);
    return true;
  }
  if (!std::isfinite(value)) return false;
  out = RoundHalfAway(std::clamp(value, -kPixelLimit, kPixelLimit));
  return true;
}

class PixelMap {
 public:
  PixelMap(double left, double top, double width, double height, int pixelWidth, int pixelHeight)
      : m_left(left), m_top(top), m_width(width), m_height(height), m_pixelWidth(pixelWidth),
        m_pixelHeight(pixelHeight) {}

  // A user scale by its corners; none when its two X or two Y limits are equal or not finite, as
  // no coordinate may be divided by a zero extent.
  static std::optional<PixelMap> OfCorners(double left, double top, double right, double bottom, int pixelWidth,
                                           int pixelHeight) {
    const double width = right - left, height = bottom - top;
    if (!std::isfinite(width) || !std::isfinite(height) || width == 0 || height == 0) return std::nullopt;
    return PixelMap(left, top, width, height, pixelWidth, pixelHeight);
  }

  double Left() const { return m_left; }
  double Top() const { return m_top; }
  double Width() const { return m_width; }
  double Height() const { return m_height; }
  int PixelWidth() const { return m_pixelWidth; }
  int PixelHeight() const { return m_pixelHeight; }

  double ToPixelX(double x) const { return (x - m_left) * m_pixelWidth / m_width; }
  double ToPixelY(double y) const { return (y - m_top) * m_pixelHeight / m_height; }
  double FromPixelX(double px) const { return m_left + px * UnitsPerPixelX(); }
  double FromPixelY(double py) const { return m_top + py * UnitsPerPixelY(); }
  double UnitsPerPixelX() const { return m_pixelWidth > 0 ? m_width / m_pixelWidth : 1.0; }
  double UnitsPerPixelY() const { return m_pixelHeight > 0 ? m_height / m_pixelHeight : 1.0; }

  bool operator==(const PixelMap&) const = default;

 private:
  double m_left, m_top, m_width, m_height;
  int m_pixelWidth, m_pixelHeight;
};

// A map's conversions to pixels as products, its ratios worked out once: an overlay converts
// tens of thousands of arrows a frame in one scale, and a division costs several products. A
// product may differ from the map's quotient in the last bit, which moves a pixel only where a
// coordinate falls within that bit of a half.
class PixelProducts {
 public:
  explicit PixelProducts(const PixelMap& map)
      : m_map(map), m_perUnitX(map.PixelWidth() / map.Width()), m_perUnitY(map.PixelHeight() / map.Height()) {}

  const PixelMap& Map() const { return m_map; }
  double ToPixelX(double x) const { return (x - m_map.Left()) * m_perUnitX; }
  double ToPixelY(double y) const { return (y - m_map.Top()) * m_perUnitY; }

 private:
  PixelMap m_map;
  double m_perUnitX, m_perUnitY;
};

}  // namespace graphics
