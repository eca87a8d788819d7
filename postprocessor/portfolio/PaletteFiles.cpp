/*
 * Loads the optional colour, margin and folder settings and builds the colour scales in memory.
 * Colour files share one group reader, which hands each complete red, green, blue triple to a
 * callback that stores it. The default map has to be built before ReadColorMap runs, since that
 * function falls back on the scale it is given and copies the result into the map palette.
 */
#include "postprocessor/portfolio/PaletteFiles.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/SettingsItemReader.h"

namespace vesk {
namespace {

// Rounds first and then limits to 0..255, so 254.6 gives 255, 300 gives 255 and -4 gives 0.
int Component(double value) {
  return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

// The components are kept as given, while the packed colour uses their rounded and limited values.
void SetScaleLevel(ColorScale& scale, int level, double red, double green, double blue) {
  scale.scaleRed[level] = red;
  scale.scaleGreen[level] = green;
  scale.scaleBlue[level] = blue;
  scale.scaleColor[level] = RgbColor(Component(red), Component(green), Component(blue));
}

// Reads "N, then N groups red, green, blue" and hands each complete group to take; at most
// capacity groups are taken. Returns the number of groups taken (0 without a readable file); a
// short file ends the groups.
template <class Take>
int ReadColorGroups(const std::string& path, int capacity, Take take) {
  auto bytes = base::ReadBytes(base::ResolvePath(path));
  if (!bytes) return 0;
  SettingsItemReader reader(std::move(bytes.value()));
  double count = 0;
  if (!reader.NumberItem(count)) return 0;
  // The announced count is only an upper bound: 30 announced with a capacity of 24 reads 24
  // groups, and a negative count reads none.
  const int announced = std::clamp(base::ClampInt32(count), 0, capacity);
  int taken = 0;
  for (int i = 1; i <= announced; ++i) {
    double rgb[3];
    // A group cut off by the end of the file is dropped whole; the groups before it have already
    // been taken.
    if (!reader.NumberItem(rgb[0]) || !reader.NumberItem(rgb[1]) || !reader.NumberItem(rgb[2]))
      break;
    take(i, rgb[0], rgb[1], rgb[2]);
    taken = i;
  }
  return taken;
}

}  // namespace

std::string ReadPortfolioFolder(const std::string& programFolder) {
  auto lines = base::ReadLines(base::JoinPath(programFolder, "portfoliofolder.dat"));
  if (!lines || lines->empty()) return {};
  const std::string& folder = lines->front();
  // The resolved path serves only the existence test; the caller gets the folder as written in the
  // file.
  return base::FolderExists(base::ResolvePath(folder)) ? folder : std::string();
}

// Each ramp moves one component in steps of 8 and starts one step past the end of the ramp before,
// so no colour repeats. The levels add up to 17 + 4 * 24 + 8 = 121, from (63, 63, 127) to (191,
// 63, 63).
void BuildDefaultColorMap(ColorScale& scale) {
  int level = 0;
  for (int k = 0; k < 17; ++k) SetScaleLevel(scale, ++level, 63, 63, 127 + 8 * k);
  for (int k = 1; k <= 24; ++k) SetScaleLevel(scale, ++level, 63, 63 + 8 * k, 255);
  for (int k = 1; k <= 24; ++k) SetScaleLevel(scale, ++level, 63, 255, 255 - 8 * k);
  for (int k = 1; k <= 24; ++k) SetScaleLevel(scale, ++level, 63 + 8 * k, 255, 63);
  for (int k = 1; k <= 24; ++k) SetScaleLevel(scale, ++level, 255, 255 - 8 * k, 63);
  for (int k = 1; k <= 8; ++k) SetScaleLevel(scale, ++level, 255 - 8 * k, 63, 63);
  scale.scaleColorCount = static_cast<int16_t>(level);
}

void ReadDiscreteColors(const std::string& path, CategoryColors& colors) {
  ReadColorGroups(path, 24, [&](int i, double r, double g, double b) {
    // Group 1 goes to cell 15 and group 24 to cell 38, the last of the 39 cells; a larger capacity
    // would write past the array.
    colors[14 + static_cast<size_t>(i)] = RgbColor(Component(r), Component(g), Component(b));
  });
}

void ReadColorMap(const std::string& path, ColorScale& scale) {
  // Levels are read into a copy so that a file with no usable level keeps the default map.
  ColorScale read = scale;
  const int levels = ReadColorGroups(path, kMapPaletteLevels, [&](int i, double r, double g,
                                                                   double b) {
    SetScaleLevel(read, i, r, g, b);
  });
  if (levels > 0) {
    read.scaleColorCount = static_cast<int16_t>(levels);
    scale = std::move(read);
  }
  // The count is that of whichever scale is now in use: 121 for an untouched default map, or the
  // number of levels read.
  scale.mapPaletteCount = std::min<int16_t>(scale.scaleColorCount, kMapPaletteLevels);
  for (int i = 1; i <= scale.mapPaletteCount; ++i) {
    scale.mapPaletteColor[i] = scale.scaleColor[i];
    scale.mapPaletteRed[i] = scale.scaleRed[i];
    scale.mapPaletteGreen[i] = scale.scaleGreen[i];
    scale.mapPaletteBlue[i] = scale.scaleBlue[i];
  }
}

void BuildGreyPalette(ColorScale& scale) {
  scale.greyPaletteCount = 180;
  for (int i = 1; i <= scale.greyPaletteCount; ++i) {
    // Levels 1 to 30 climb by 3 from 1 to 88; from level 31 the step is 1, running from 91 to 240.
    const int v = i <= 30 ? 1 + 3 * (i - 1) : i + 60;
    scale.greyPaletteRed[i] = scale.greyPaletteGreen[i] = scale.greyPaletteBlue[i] = v;
    scale.greyPaletteColor[i] = RgbColor(v, v, v);
  }
}

void ReadWhiteSpace(const std::string& path, PlotMargins& margins) {
  // By line of the file: each pair of panel edges is stored upper edge first.
  double PlotMargins::*const byLine[15] = {
      &PlotMargins::plotMargin01, &PlotMargins::plotMargin02, &PlotMargins::plotMargin03,
      &PlotMargins::plotMargin04, &PlotMargins::plotMargin05, &PlotMargins::plotMargin06,
      &PlotMargins::plotMargin07, &PlotMargins::plotMargin08, &PlotMargins::plotMargin09,
      &PlotMargins::plotMargin10, &PlotMargins::plotMargin11, &PlotMargins::plotMargin13,
      &PlotMargins::plotMargin12, &PlotMargins::plotMargin15, &PlotMargins::plotMargin14};
  auto lines = base::ReadLines(base::ResolvePath(path));
  if (!lines) return;
  const size_t n = std::min<size_t>(lines->size(), 15);
  // Lines after the fifteenth are ignored.
  for (size_t i = 0; i < n; ++i) margins.*byLine[i] = base::ReadNumber(lines.value()[i]);
}

// Only the presence of the file counts; its contents are not read.
int16_t TestAutoConvert(const std::string& dataFolder) {
  return base::FileExists(base::JoinPath(dataFolder, "autoconvert.dat")) ? 1 : 0;
}

}  // namespace vesk
