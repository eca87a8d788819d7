#pragma once
// The position readout in a plot window's caption: the pointer's X and Y in the plot's units and,
// over the colour field, the value Z that the pixel's colour stands for.
#include <cstdint>
#include <string>

#include "postprocessor/portfolio/ColorScale.h"

namespace vesk {

// A number of the readout: a blank before a value that is not negative, the shortest text of the
// single-precision value.
std::string ReadoutNumber(double value);
// "X:" & number & " Y:" & number.
std::string ReadoutText(double x, double y);

// The level 1..scaleColorCount whose shown colour is exactly color; 0 when none is.
int ShownColorLevel(const ColorScale& scale, int32_t color);
// The value of level `level` of a blended legend from legendMin in scaleColorCount levels up to
// legendMax. A scale of one level has no step: its only level stands for legendMin.
float ColorLevelValue(float legendMin, float legendMax, int scaleColorCount, int level);

// x of window w's coordinates taken into its mirrored x range (an Animation window drawn with
// orientation 1): the same fraction of the range, counted from the other end. A window not drawn
// yet has no range and keeps x.
double MirroredX(int w, double x);

}  // namespace vesk
