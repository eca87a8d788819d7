#pragma once
// The read-only settings files of the post-processor: portfolio folder, category colours, colour
// map, white space and the unit-conversion marker; and the colour scales built from them. A file
// that is missing or short leaves the defaults; none of them has a message.
#include <array>
#include <cstdint>
#include <string>

#include "postprocessor/portfolio/ColorScale.h"
#include "postprocessor/portfolio/PlotMargins.h"

namespace vesk {

inline constexpr int kCategoryColorCells = 39;
// Back colours of the colour dialog's category cells 0..38, which the renderers read.
using CategoryColors = std::array<int32_t, kCategoryColorCells>;

// "portfoliofolder.dat" of the program folder: its first line when that folder exists, else empty.
std::string ReadPortfolioFolder(const std::string& programFolder);

// The 121-level default colour map, into the scale in use.
void BuildDefaultColorMap(ColorScale& scale);
// "discretecolors.dat": recolours category cells 15 onward (at most 24).
void ReadDiscreteColors(const std::string& path, CategoryColors& colors);
// "colormap.dat" replaces the scale in use (at most 200 levels); then, file or not, the scale is
// copied into the colour-map palette.
void ReadColorMap(const std::string& path, ColorScale& scale);
// The 180-level grey palette.
void BuildGreyPalette(ColorScale& scale);
// "whitespace.dat": its fifteen lines replace the defaults; missing lines keep them.
void ReadWhiteSpace(const std::string& path, PlotMargins& margins);
// 1 when "autoconvert.dat" lies in the data folder.
int16_t TestAutoConvert(const std::string& dataFolder);

}  // namespace vesk
