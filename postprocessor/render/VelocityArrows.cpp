#include "postprocessor/render/VelocityArrows.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/forms/Screen.h"
#include "postprocessor/draw/WindowScale.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

constexpr double kBarbAngle = 20 * 3.14159 / 180;
const double kSinA = std::sin(kBarbAngle), kCosA = std::cos(kBarbAngle);

bool IsPlotWindow(int w) { return w >= 1 && w <= kPlotWindows; }

std::optional<graphics::PixelMap> RestoredMap(const graphics::Surface& surface, size_t w, bool mirrored) {
  const ScaleCorners c = WindowScaleCorners(w, mirrored);
  return surface.MapOfScale(c.left, c.top, c.right, c.bottom);
}

}  // namespace

ArrowPen::ArrowPen(graphics::Surface& surface, int device, int w, bool mirrored)
    : m_surface(surface), m_device(device), m_w(IsPlotWindow(w) ? static_cast<size_t>(w) : 0), m_mirrored(mirrored),
      m_twips(surface.MapOf(graphics::ScaleMode::Twips)), m_restored(RestoredMap(surface, m_w, mirrored)),
      m_tail(m_restored.value_or(m_twips)), m_shaft(surface.Map()), m_shaftIsTail(m_shaft.Map() == m_tail.Map()),
      m_twipsPerPixelX(m_twips.UnitsPerPixelX()), m_twipsPerPixelY(m_twips.UnitsPerPixelY()),
      m_pixelsPerTwipX(1 / m_twipsPerPixelX), m_pixelsPerTwipY(1 / m_twipsPerPixelY) {
  if (m_w == 0) return;
  const PlotWindowSettings& s = portfolio.window[m_w];
  if (device == 0) {
    m_head = s.windowWidth / 100.0;
    const double screenCap = forms::Screen::Width() / 200.0;
    if (m_head > screenCap) m_head = screenCap;
  } else {
    m_head = std::trunc(surface.Width()) / 100;
  }
  // Before the window's first DAY label there is no label to keep the arrows off: its box is
  // still empty, and cutting at its zero would lose every arrow above elevation 0.
  const HitBox& label = driverState.hitBoxes[m_w].dayLabelBox;
  m_cutTop = label.MaxY > label.MinY ? label.MinY : std::numeric_limits<double>::infinity();
  m_cutBottom = s.yMin;
}

void ArrowPen::RestoreScale() { SetWindowScale(m_surface, m_w, m_mirrored); }

const graphics::PixelProducts& ArrowPen::ShaftScale() {
  const graphics::PixelMap map = m_surface.Map();
  if (!(map == m_shaft.Map())) {
    m_shaft = graphics::PixelProducts(map);
    m_shaftIsTail = map == m_tail.Map();
  }
  return m_shaft;
}

void ArrowPen::Draw(double x1, double y1, double x2, double y2, graphics::Color colour) {
  if (m_w == 0 || (m_device != 0 && m_device != 1)) return;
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

ArrowPen::Placed ArrowPen::Place(double x1, double y1, double x2, double y2) {
  const graphics::PixelProducts& shaft = ShaftScale();
  Placed arrow;
  arrow.shaft = {shaft.ToPixelX(x1), shaft.ToPixelY(y1), shaft.ToPixelX(x2), shaft.ToPixelY(y2)};
  // The overlay draws its shafts in the restored scale itself, where the tail is where the shaft
  // began.
  arrow.restoredAlready = m_restored && m_shaftIsTail && m_surface.GetScaleMode() == graphics::ScaleMode::User;
  arrow.tailX = m_shaftIsTail ? arrow.shaft.x1 : m_tail.ToPixelX(x1);
  arrow.tailY = m_shaftIsTail ? arrow.shaft.y1 : m_tail.ToPixelY(y1);
  return arrow;
}

void ArrowPen::DrawPlaced(const Placed& arrow, graphics::Color colour) {
  if (m_w == 0 || (m_device != 0 && m_device != 1)) return;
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
  if (!arrow.restoredAlready) {
    d.SetScaleMode(graphics::ScaleMode::Twips);
    RestoreScale();
  }
}

void DrawVectorArrow(graphics::Surface& surface, double x1, double y1, double x2, double y2, graphics::Color colour,
                     int device) {
  ArrowPen(surface, device, programFlags.currentWindow, false).Draw(x1, y1, x2, y2, colour);
}

void DrawVectorArrowAlt(graphics::Surface& surface, double x1, double y1, double x2, double y2,
                        graphics::Color colour, int device) {
  const int w = programFlags.currentWindow;
  const bool mirrored = IsPlotWindow(w) && portfolio.window[static_cast<size_t>(w)].orientation == 1;
  ArrowPen(surface, device, w, mirrored).Draw(x1, y1, x2, y2, colour);
}

}  // namespace vesk
