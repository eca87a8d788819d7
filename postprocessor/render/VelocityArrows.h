#pragma once
// One velocity arrow of an Animation window or its legend: a shaft from a tail to a tip in the
// window's user units and a head of two barbs at the tip, built in twips of the device so that it
// keeps its size whatever the axes. On the window an arrow that leaves the water upwards (past the
// DAY label) or downwards (past the y axis) is cut there and has no head; on the printer nothing is
// cut. An arrow with a head leaves the device in the user scale it restored; a cut one leaves the
// scale as it found it.
#include <cmath>
#include <optional>

#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PlotFrame.h"

namespace vesk {

// The arrows of the frame's window on one device: 0 the plot window, 1 the printer; any other device draws
// nothing. The head length and the surface's size are fixed for the whole draw, and so are the
// window's scales.
class ArrowPen {
 public:
  // mirrored: the scale to restore and to locate the tail in is the window's mirrored scale.
  ArrowPen(graphics::Surface& surface, int device, const PlotFrame& frame, bool mirrored);

  void Draw(double x1, double y1, double x2, double y2, graphics::Color colour);

  // An arrow that gets its head, placed on the surface in the scale it is in now: Draw in two
  // steps, for the overlay, which cuts its arrows itself and reads the cell's colour where the
  // shaft begins before it chooses the arrow's. Drawn in the scale it was placed in.
  struct Placed {
    graphics::PixelLine shaft;
    double tailX = 0, tailY = 0;  // the tail in the restored scale
  };
  Placed Place(double x1, double y1, double x2, double y2);
  void DrawPlaced(const Placed& arrow, graphics::Color colour);

 private:
  static constexpr double kBarbAngle = 20 * 3.14159 / 180;
  static inline const double kSinA = std::sin(kBarbAngle), kCosA = std::cos(kBarbAngle);

  void RestoreScale();
  // The scale the surface is in, as products; made again only when the scale has changed.
  const graphics::PixelProducts& ShaftScale();
  void NoteShaftScale();

  graphics::Surface& m_surface;
  int m_device;
  bool m_drawn;  // the frame is of a plot window
  ScaleCorners m_restoredCorners;
  double m_head = 0;       // twips
  double m_cutTop = 0;     // the DAY label's lower edge
  double m_cutBottom = 0;  // the bottom of the y axis
  // The device in twips; the scale restored after each arrow, none when the surface refuses it
  // and stays in twips; and the scale the tail is located in, the one the surface is then in.
  graphics::PixelMap m_twips;
  std::optional<graphics::PixelMap> m_restored;
  graphics::PixelProducts m_tail;
  // The scale the surface was last found in, known by the surface's count of scale changes then;
  // whether tails are located in it too, and whether it is the restored scale itself, which an
  // arrow then need not restore.
  graphics::PixelProducts m_shaft;
  uint64_t m_shaftChanges;
  bool m_shaftIsTail = false, m_shaftIsRestored = false;
  // Twips are a fixed number of pixels each way, so the head is built in pixels scaled by these.
  double m_twipsPerPixelX, m_twipsPerPixelY, m_pixelsPerTwipX, m_pixelsPerTwipY;
};

// The overlay places and draws 20,000 arrows a frame: these stay in line with it, so that a
// placed arrow is handed over in registers.
inline const graphics::PixelProducts& ArrowPen::ShaftScale() {
  const uint64_t changes = m_surface.ScaleChanges();
  if (changes != m_shaftChanges) {
    m_shaft = graphics::PixelProducts(m_surface.Map());
    m_shaftChanges = changes;
    NoteShaftScale();
  }
  return m_shaft;
}

inline ArrowPen::Placed ArrowPen::Place(double x1, double y1, double x2, double y2) {
  const graphics::PixelProducts& shaft = ShaftScale();
  Placed arrow;
  arrow.shaft = {shaft.ToPixelX(x1), shaft.ToPixelY(y1), shaft.ToPixelX(x2), shaft.ToPixelY(y2)};
  arrow.tailX = m_shaftIsTail ? arrow.shaft.x1 : m_tail.ToPixelX(x1);
  arrow.tailY = m_shaftIsTail ? arrow.shaft.y1 : m_tail.ToPixelY(y1);
  return arrow;
}

inline void ArrowPen::DrawPlaced(const Placed& arrow, graphics::Color colour) {
  if (!m_drawn || (m_device != 0 && m_device != 1)) return;
  graphics::Surface& d = m_surface;
  // The head is worked out in twips of the device, from the tip back towards the tail located in
  // the restored scale, and its barbs' ends are turned back into pixels.
  const double tipX = arrow.shaft.x2, tipY = arrow.shaft.y2;
  const double sx = (arrow.tailX - tipX) * m_twipsPerPixelX, sy = (arrow.tailY - tipY) * m_twipsPerPixelY;
  const double squared = sx * sx + sy * sy;
  const double D = std::isfinite(squared) ? std::sqrt(squared) : std::hypot(sx, sy);
  const double toHead = D > 0 ? m_head / D : 0;
  const double u = sx * toHead, v = sy * toHead;
  const double b1x = tipX + (u * kCosA - v * kSinA + 0.5) * m_pixelsPerTwipX;
  const double b1y = tipY + (u * kSinA + v * kCosA + 0.5) * m_pixelsPerTwipY;
  const double b2x = tipX + (u * kCosA + v * kSinA + 0.5) * m_pixelsPerTwipX;
  const double b2y = tipY + (v * kCosA - u * kSinA + 0.5) * m_pixelsPerTwipY;
  const graphics::PixelLine lines[] = {arrow.shaft, {tipX, tipY, b1x, b1y}, {tipX, tipY, b2x, b2y}};
  d.LinesInPixels(lines, colour);
  // Switching to twips and restoring a scale already in use would leave the surface as it is.
  if (!m_shaftIsRestored) {
    d.SetScaleMode(graphics::ScaleMode::Twips);
    RestoreScale();
  }
}

}  // namespace vesk
