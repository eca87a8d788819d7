#include "postprocessor/draw/ColorMapping.h"

#include <algorithm>
#include <cmath>

namespace vesk {

int ColorIndexForValue(double value, double start, double end, const ColorScale& scale) {
  const int n = scale.scaleColorCount;
  if (start < end) {
    if (value <= start) return 1;
    if (value >= end) return n;
  } else {
    if (value <= end) return n;
    if (value >= start) return 1;
  }
  // Only a value strictly between unequal limits gets here, or one that is not a number.
  const double index = std::floor(1 + (value - start) * (n - 1) / (end - start) + 0.5);
  if (!(index >= 1)) return 1;
  if (index > n) return n;
  return static_cast<int>(index);
}

namespace {

template <class Levels, class Colors>
void LoadPalette(int count, const Colors& color, const Levels& red, const Levels& green,
                 const Levels& blue, const Colors& shown, ColorScale& scale) {
  scale.scaleColorCount = static_cast<int16_t>(count);
  for (int i = 1; i <= count; ++i) {
    scale.scaleColor[i] = color[i];
    scale.scaleRed[i] = red[i];
    scale.scaleBlue[i] = blue[i];
    scale.scaleGreen[i] = green[i];
    scale.scaleShownColor[i] = shown[i];
  }
}

}  // namespace

void SelectColorPalette(int16_t colorOption, ColorScale& scale) {
  if (colorOption == 0) {
    // Counts come from settings files; the tables bound them.
    const int count = std::min<int>(scale.mapPaletteCount, static_cast<int>(scale.mapPaletteColor.Upper()));
    LoadPalette(std::max(count, 0), scale.mapPaletteColor, scale.mapPaletteRed, scale.mapPaletteGreen,
                scale.mapPaletteBlue, scale.mapPaletteShownColor, scale);
  } else if (colorOption == 1) {
    const int count = std::min<int>(scale.greyPaletteCount, static_cast<int>(scale.greyPaletteColor.Upper()));
    LoadPalette(std::max(count, 0), scale.greyPaletteColor, scale.greyPaletteRed,
                scale.greyPaletteGreen, scale.greyPaletteBlue, scale.greyPaletteShownColor, scale);
  }
}

}  // namespace vesk
