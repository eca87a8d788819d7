#pragma once
// Turns a value into a colour: a level of the blended colour scale, or the colour number of the
// band of a window's band table that holds it. They draw nothing and do not allocate, since the
// painters call them for every cell part.
#include <algorithm>
#include <cstdint>

#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/portfolio/ColorScale.h"

namespace vesk {

// Level 1..scaleColorCount of the value on the scale from start to end (end may lie below start).
// Equal limits divide nothing: values at or below give the top level, values above level 1. A
// value that is not a number gets level 1. Inline: called for every cell part of a frame.
inline int ColorIndexForValue(double value, double start, double end, const ColorScale& scale) {
  // The level is an index of the scale's tables, so a count read from a file cannot reach past them.
  const int n = std::min<int>(scale.scaleColorCount, static_cast<int>(scale.scaleColor.Upper()));
  if (start < end) {
    if (value <= start) return 1;
    if (value >= end) return n;
  } else {
    if (value <= end) return n;
    if (value >= start) return 1;
  }
  // Only a value strictly between unequal limits gets here, or one that is not a number. The level
  // is the whole part of the rounded position; from 1 up, truncation is that whole part, and is
  // cheaper than floor.
  const double index = 1 + (value - start) * (n - 1) / (end - start) + 0.5;
  if (!(index >= 1)) return 1;
  if (index >= n + 1) return n;
  return static_cast<int>(index);
}

// The colour number (of the program palette) of the band of the window's band table that holds the
// value; a value on a break takes the band beyond it. When no band holds it, colour is left as it
// was. A table with no active break holds no value.
void BandColorForValue(double value, const PlotWindowSettings& window, int16_t& colour);
// The direction the cells are coloured in: the second active break less the first, or break 8
// less the first when only one is active; 0 when none is.
double BandDirection(const PlotWindowSettings& window);

// Loads the palette chosen by a window's colour option into the scale in use: 0 the colour map,
// 1 the grey ramp; any other option leaves the scale as it is.
void SelectColorPalette(int16_t colorOption, ColorScale& scale);

}  // namespace vesk
