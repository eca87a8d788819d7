#include "postprocessor/render/CurveFieldMarkers.h"

#include <cmath>

#include "platform/base/Numbers.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

// Circle, triangle or square of radius size at (x, y) on the window or the printer.
void DrawMarker(graphics::Surface& device, double size, double x, double y, int16_t symbol, int colorNumber) {
  const graphics::Color color = graphics::PaletteColor(colorNumber);
  if (symbol == 1) {
    device.Circle(x, y, size, color);
    return;
  }
  // Along Y the marker keeps its size in pixels as along X.
  const double yPerX = std::fabs(device.FromPixelY(1) - device.FromPixelY(0)) /
                       std::fabs(device.FromPixelX(1) - device.FromPixelX(0));
  const double r = size, ry = size * yPerX;
  if (symbol == 2) {
    const double pi = 3.14159265358979323846;
    double px[3], py[3];
    for (int k = 0; k < 3; ++k) {
      const double a = (90 + 120 * k) * pi / 180;
      px[k] = x + r * std::cos(a);
      py[k] = y + ry * std::sin(a);
    }
    for (int k = 0; k < 3; ++k) device.Line(px[k], py[k], px[(k + 1) % 3], py[(k + 1) % 3], color);
    return;
  }
  if (symbol == 3) device.Box(x - r, y - ry, x + r, y + ry, color, false);
}

}  // namespace

double FieldMarkerSize(const PlotWindowSettings& window, int16_t sizeIndex) {
  const double factor = sizeIndex >= 0 && static_cast<size_t>(sizeIndex) < kFieldSymbolSizeTexts.size()
                            ? base::ReadNumber(kFieldSymbolSizeTexts[static_cast<size_t>(sizeIndex)])
                            : 0;
  return (window.xMax - window.xMin) / 200.0 * factor;
}

void DrawFieldObservation(const RenderArea& area, int item, double size, float t, float v, int colorNumber,
                          FieldLinePoints& line) {
  const PortfolioItem& it = portfolio.item[static_cast<size_t>(item)];
  const size_t si = static_cast<size_t>(item);
  if (it.itemFieldDataSymbol == kLineSymbol) {
    if (line.prevFieldX[si] != kNoFieldPoint) {
      area.surface.Line(line.prevFieldX[si], line.prevFieldY[si], t, v, graphics::PaletteColor(colorNumber));
    }
    line.prevFieldX[si] = t;
    line.prevFieldY[si] = v;
    return;
  }
  DrawMarker(area.surface, size, t, v, it.itemFieldDataSymbol, colorNumber);
}

}  // namespace vesk
