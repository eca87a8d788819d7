/*
 * Draws a field observation either as a marker handed to DrawMarker or as a line from the slot's
 * previous observation, which the caller's FieldLinePoints carries from one call to the next.
 */
#include "postprocessor/render/CurveFieldMarkers.h"

#include "postprocessor/render/FieldDataMarkers.h"

namespace vesk {

double FieldMarkerSize(const PlotWindowSettings& window, int16_t sizeIndex) {
  // An X range of 100 with size index 3 gives 100 / 200 * 1 = 0.5.
  return (window.xMax - window.xMin) / 200.0 * MarkerSizeFactor(sizeIndex);
}

void DrawFieldObservation(const RenderArea& area, const FrameItem& item, double size, float t, float v, int colorNumber,
                          FieldLinePoints& line) {
  const PortfolioItem& it = item.item;
  const size_t si = static_cast<size_t>(item.slot);
  if (it.itemFieldDataSymbol == kLineSymbol) {
    // The slot's first observation has nothing to join and only records its position.
    if (line.prevFieldX[si] != kNoFieldPoint) {
      area.surface.Line(line.prevFieldX[si], line.prevFieldY[si], t, v, graphics::PaletteColor(colorNumber));
    }
    line.prevFieldX[si] = t;
    line.prevFieldY[si] = v;
    return;
  }
  DrawMarker(area.device, area.surface, size, t, v, it.itemFieldDataSymbol, colorNumber, area.frame.windowScale);
}

}  // namespace vesk
