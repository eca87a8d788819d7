#pragma once
// The colour numbers of the curve plots: one number of the 16-colour palette per curve, which
// in black and white selects the curve's dash pattern instead.
#include <cstddef>

#include "platform/graphics/Color.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

// A number outside the palette, as a damaged portfolio may hold, is black (0).
inline int CurveColorNumber(int number) { return number >= 0 && number <= 15 ? number : 0; }
inline graphics::Color CurveColor(int number) { return graphics::PaletteColor(CurveColorNumber(number)); }

// The colour number of item `it` drawn as the k-th curve (1..) of the window of settings s: the
// window's default colour of that curve, or the item's own.
inline int ItemCurveColorNumber(const PlotWindowSettings& s, int k, const PortfolioItem& it) {
  if (it.itemUseDefaultColor == 1) {
    return CurveColorNumber(s.defaultCurveColor.InRange(k) ? s.defaultCurveColor[static_cast<size_t>(k)] : 0);
  }
  return CurveColorNumber(it.itemPlotColor);
}

}  // namespace vesk
