/*
 * Draws a marker that keeps its shape under unequal axis scales. The circle is left to the surface
 * in user units, while the triangle and square are measured and drawn in twips, after which the
 * user scale is put back.
 */
#include "postprocessor/render/FieldDataMarkers.h"

#include <cmath>

#include "postprocessor/render/CurveColors.h"

namespace vesk {

namespace {

constexpr double kPi = 3.14159;

void RestoreWindowScale(graphics::Surface& surface, const base::Array1<double>& windowScale) {
  // The surface takes left, top, right, bottom, while the array holds left, right, bottom, top;
  // hence the order 1, 4, 2, 3.
  surface.SetScale(windowScale[1], windowScale[4], windowScale[2], windowScale[3]);
}

}  // namespace

double MarkerSizeFactor(int sizeIndex) {
  static const double kFactors[] = {0.25, 0.5, 0.75, 1, 1.5, 2};
  return sizeIndex >= 0 && sizeIndex <= 5 ? kFactors[sizeIndex] : 0;
}

void DrawMarker(int device, graphics::Surface& surface, double size, double x, double y, int symbol,
                int colorIndex, const base::Array1<double>& windowScale) {
  if (device != 0 && device != 1) return;
  if (symbol != kMarkerCircle && symbol != kMarkerTriangle && symbol != kMarkerSquare) return;
  const graphics::Color color = CurveColor(colorIndex);
  if (symbol == kMarkerCircle) {
    surface.Circle(x, y, size, color);
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    return;
  }
  // The radius is measured along X in twips, so the shape does not follow the axes' scales.
  surface.SetCurrentX(x);
  surface.SetCurrentY(y);
  surface.SetScaleMode(graphics::ScaleMode::Twips);
  const double cx = surface.CurrentX(), cy = surface.CurrentY();
  // The size is in user units, so it can be added to the current X only in the user scale. Reading
  // that point back in twips gives the radius: at 400 twips per unit, a size of 0.5 becomes 200.
  RestoreWindowScale(surface, windowScale);
  surface.SetCurrentX(surface.CurrentX() + size);
  surface.SetScaleMode(graphics::ScaleMode::Twips);
  const double r = surface.CurrentX() - cx;
  if (symbol == kMarkerTriangle) {
    double px[3], py[3];
    const double degrees[3] = {90, 210, 330};
    for (int n = 0; n < 3; ++n) {
      const double a = degrees[n] * kPi / 180;
      px[n] = cx + r * std::cos(a);
      // Y grows downward in twips, so the sine is subtracted to put the 90 degree corner on top.
      py[n] = cy - r * std::sin(a);
    }
    surface.Line(px[0], py[0], px[1], py[1], color);
    surface.Line(px[1], py[1], px[2], py[2], color);
    surface.Line(px[2], py[2], px[0], py[0], color);
  } else {
    surface.Box(cx - r, cy - r, cx + r, cy + r, color, false);
  }
  // The centre is known in twips and must be set before the scale changes back.
  surface.SetCurrentX(cx);
  surface.SetCurrentY(cy);
  RestoreWindowScale(surface, windowScale);
}

}  // namespace vesk
