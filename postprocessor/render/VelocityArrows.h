#pragma once
// One velocity arrow of an Animation window or its legend: a shaft from a tail to a tip in the
// window's user units and a head of two barbs at the tip, built in twips of the device so that it
// keeps its size whatever the axes. On the window an arrow that leaves the water upwards (past the
// DAY label) or downwards (past the y axis) is cut there and has no head; on the printer nothing is
// cut. An arrow with a head leaves the device in the user scale it restored; a cut one leaves the
// scale as it found it.
#include <optional>

#include "platform/graphics/Surface.h"

namespace vesk {

// The arrows of window w on one device: 0 the plot window, 1 the printer; any other device draws
// nothing. The head length and the surface's size are fixed for the whole draw, and so are the
// window's scales.
class ArrowPen {
 public:
  // mirrored: the scale to restore and to locate the tail in is the window's mirrored scale.
  ArrowPen(graphics::Surface& surface, int device, int w, bool mirrored);

  void Draw(double x1, double y1, double x2, double y2, graphics::Color colour);

  // An arrow that gets its head, placed on the surface in the scale it is in now: Draw in two
  // steps, for the overlay, which cuts its arrows itself and reads the cell's colour where the
  // shaft begins before it chooses the arrow's. Drawn in the scale it was placed in.
  struct Placed {
    graphics::PixelLine shaft;
    double tailX = 0, tailY = 0;  // the tail in the restored scale
    bool restoredAlready = false;
  };
  Placed Place(double x1, double y1, double x2, double y2);
  void DrawPlaced(const Placed& arrow, graphics::Color colour);

 private:
  void RestoreScale();
  // The scale the surface is in, as products; made again only when the scale has changed.
  const graphics::PixelProducts& ShaftScale();

  graphics::Surface& m_surface;
  int m_device;
  size_t m_w;
  bool m_mirrored;
  double m_head = 0;       // twips
  double m_cutTop = 0;     // the DAY label's lower edge
  double m_cutBottom = 0;  // the bottom of the y axis
  // The device in twips; the scale restored after each arrow, none when the surface refuses it
  // and stays in twips; and the scale the tail is located in, the one the surface is then in.
  graphics::PixelMap m_twips;
  std::optional<graphics::PixelMap> m_restored;
  graphics::PixelProducts m_tail;
  // The scale the surface was last found in, and whether tails are located in it too.
  graphics::PixelProducts m_shaft;
  bool m_shaftIsTail;
  // Twips are a fixed number of pixels each way, so the head is built in pixels scaled by these.
  double m_twipsPerPixelX, m_twipsPerPixelY, m_pixelsPerTwipX, m_pixelsPerTwipY;
};

// In the window's main scale.
void DrawVectorArrow(graphics::Surface& surface, double x1, double y1, double x2, double y2, graphics::Color colour,
                     int device);
// The same in the mirrored scale when the current window's orientation is 1.
void DrawVectorArrowAlt(graphics::Surface& surface, double x1, double y1, double x2, double y2,
                        graphics::Color colour, int device);

}  // namespace vesk
