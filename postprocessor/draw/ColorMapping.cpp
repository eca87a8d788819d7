/*
 * Finds the band of a value by walking the active breaks of a window's table, and copies a chosen
 * palette into the scale in use. BandColorForValue and BandDirection both skip inactive breaks
 * through NextActiveBreak, so a band reaches back to the nearest active break before it. The sign
 * of BandDirection selects which of two mirrored sets of comparisons is used.
 */
#include "postprocessor/draw/ColorMapping.h"

#include <algorithm>

namespace vesk {

namespace {

// The next active break after `after`, or 0 when there is none.
int NextActiveBreak(const PlotWindowSettings& window, int after) {
  for (int k = after + 1; k <= kBandBreaks; ++k) {
    if (window.bandActive[k] == 1) return k;
  }
  return 0;
}

}  // namespace

double BandDirection(const PlotWindowSettings& window) {
  const int k1 = NextActiveBreak(window, 0);
  if (k1 == 0) return 0;
  const int k2 = NextActiveBreak(window, k1);
  // Without a second active break the table's direction comes from break 8, which closes it.
  return static_cast<double>(window.bandValue[k2 != 0 ? k2 : kBandBreaks]) - window.bandValue[k1];
}

void BandColorForValue(double value, const PlotWindowSettings& window, int16_t& colour) {
  const int k1 = NextActiveBreak(window, 0);
  if (k1 == 0) return;
  const int k2 = NextActiveBreak(window, k1);
  const double b1 = window.bandValue[k1];
  const double last = window.bandValue[kBandBreaks];
  const double b2 = k2 != 0 ? window.bandValue[k2] : last;
  // Rising table with 1.5, 3 and 6 in breaks 1, 2 and 8: 1 takes colour 1, 1.5 takes colour 2, 3
  // takes colour 8 and 6 takes colour 9.
  if (BandDirection(window) > 0) {
    if (value < b1) { colour = window.bandColor[k1]; return; }
    // Break 8 bounds the table here whether or not it is active.
    if (value >= last) { colour = window.bandColor[kBandColors]; return; }
    if (k2 == 0) return;
    if (b1 <= value && value < b2) { colour = window.bandColor[k2]; return; }
    // p and k are neighbouring active breaks; the band between them has the colour of k, the break
    // that closes it.
    for (int p = k2, k = NextActiveBreak(window, k2); k != 0; p = k, k = NextActiveBreak(window, k)) {
      if (window.bandValue[p] <= value && value < window.bandValue[k]) {
        colour = window.bandColor[k];
        return;
      }
    }
    return;
  }
  // The same tests mirrored for falling breaks. With 6, 3 and 1.5 in breaks 1, 2 and 8, the value
  // 3 fails value > b2 and is caught in the loop as colour 8, so a value on a break still goes to
  // the band beyond it.
  if (value > b1) { colour = window.bandColor[k1]; return; }
  if (value <= last) { colour = window.bandColor[kBandColors]; return; }
  if (k2 == 0) return;
  if (b1 >= value && value > b2) { colour = window.bandColor[k2]; return; }
  for (int p = k2, k = NextActiveBreak(window, k2); k != 0; p = k, k = NextActiveBreak(window, k)) {
    if (window.bandValue[p] >= value && value > window.bandValue[k]) {
      colour = window.bandColor[k];
      return;
    }
  }
}

namespace {

// Copies entries 1..count; the caller must keep count within the tables. Entries above count keep
// their former contents, so readers have to stop at scaleColorCount.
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
    // A negative count becomes 0, which leaves the scale with no colours in use.
    LoadPalette(std::max(count, 0), scale.mapPaletteColor, scale.mapPaletteRed, scale.mapPaletteGreen,
                scale.mapPaletteBlue, scale.mapPaletteShownColor, scale);
  } else if (colorOption == 1) {
    const int count = std::min<int>(scale.greyPaletteCount, static_cast<int>(scale.greyPaletteColor.Upper()));
    LoadPalette(std::max(count, 0), scale.greyPaletteColor, scale.greyPaletteRed,
                scale.greyPaletteGreen, scale.greyPaletteBlue, scale.greyPaletteShownColor, scale);
  }
}

}  // namespace vesk
