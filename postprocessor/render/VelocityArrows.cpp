#include "postprocessor/render/VelocityArrows.h"

#include <cmath>
#include <limits>
#include <optional>

#include "postprocessor/draw/WindowScale.h"

namespace vesk {

namespace {

std::optional<graphics::PixelMap> RestoredMap(const graphics::Surface& surface, const ScaleCorners& c) {
  return surface.MapOfScale(c.left, c.top, c.right, c.bottom);
}

}  // namespace

ArrowPen::ArrowPen(graphics::Surface& surface, int device, const PlotFrame& frame, bool mirrored)
    : m_surface(surface), m_device(device), m_drawn(frame.window >= 1 && frame.window <= kPlotWindows),
      m_restoredCorners(frame.Corners(mirrored)), m_twips(surface.MapOf(graphics::ScaleMode::Twips)),
      m_restored(RestoredMap(surface, m_restoredCorners)),
      m_tail(m_restored.value_or(m_twips)), m_shaft(surface.Map()), m_shaftChanges(surface.ScaleChanges()),
      m_twipsPerPixelX(m_twips.UnitsPerPixelX()), m_twipsPerPixelY(m_twips.UnitsPerPixelY()),
      m_pixelsPerTwipX(1 / m_twipsPerPixelX), m_pixelsPerTwipY(1 / m_twipsPerPixelY) {
  NoteShaftScale();
  if (!m_drawn) return;
  const PlotWindowSettings& s = frame.settings;
  if (device == 0) {
    m_head = s.windowWidth / 100.0;
    const double screenCap = frame.screenWidthTwips / 200.0;
    if (m_head > screenCap) m_head = screenCap;
  } else {
    m_head = std::trunc(surface.Width()) / 100;
  }
  // Before the window's first DAY label there is no label to keep the arrows off: its box is
  // still empty, and cutting at its zero would lose every arrow above elevation 0.
  const HitBox& label = frame.hitBoxes.dayLabelBox;
  m_cutTop = label.MaxY > label.MinY ? label.MinY : std::numeric_limits<double>::infinity();
  m_cutBottom = s.yMin;
}

void ArrowPen::RestoreScale() { SetWindowScale(m_surface, m_restoredCorners); }

void ArrowPen::NoteShaftScale() {
  m_shaftIsTail = m_shaft.Map() == m_tail.Map();
  // The overlay draws its shafts in the restored scale itself, where the tail is where the shaft
  // began.
  m_shaftIsRestored = m_restored && m_shaftIsTail && m_surface.GetScaleMode() == graphics::ScaleMode::User;
}

void ArrowPen::Draw(double x1, double y1, double x2, double y2, graphics::Color colour) {
  if (!m_drawn || (m_device != 0 && m_device != 1)) return;
  if (m_device == 0) {
    double cut = 0;
    bool isCut = false;
    if (y2 > m_cutTop) {
      if (y1 > m_cutTop) return;
      cut = m_cutTop;
      isCut = true;
    } else if (y2 < m_cutBottom) {
      if (y1 < m_cutBottom) return;
      cut = m_cutBottom;
      isCut = true;
    }
    if (isCut) {
      // The tail and the tip lie on either side of the cut, so y1 differs from y2 here.
      const double xCut = x2 == x1 ? x1 : x1 + (cut - y1) / ((y2 - y1) / (x2 - x1));
      m_surface.Line(x1, y1, xCut, cut, colour);
      return;
    }
  }
  DrawPlaced(Place(x1, y1, x2, y2), colour);
}

}  // namespace vesk
