#pragma once
// The colour levels with which values are painted: the scale in use and the two palettes built at
// start-up from which each window takes its scale.
#include <cstdint>

#include "platform/base/Array1.h"

namespace vesk {

// Colours are red + 256 * green + 65536 * blue.
inline int32_t RgbColor(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

inline constexpr int kScaleLevels = 255;
inline constexpr int kMapPaletteLevels = 200;
inline constexpr int kGreyPaletteLevels = 240;

struct ColorScale {
  // The scale in use.
  int16_t scaleColorCount = 0;
  base::Array1<int32_t> scaleColor{kScaleLevels};
  base::Array1<double> scaleRed{kScaleLevels}, scaleGreen{kScaleLevels}, scaleBlue{kScaleLevels};
  base::Array1<int32_t> scaleShownColor{kScaleLevels};
  // The colour-map palette: the scale as built after "colormap.dat".
  int16_t mapPaletteCount = 0;
  base::Array1<int32_t> mapPaletteColor{kMapPaletteLevels};
  base::Array1<double> mapPaletteRed{kMapPaletteLevels}, mapPaletteGreen{kMapPaletteLevels},
      mapPaletteBlue{kMapPaletteLevels};
  base::Array1<int32_t> mapPaletteShownColor{kScaleLevels};
  // The grey palette.
  int16_t greyPaletteCount = 0;
  base::Array1<int32_t> greyPaletteColor{kGreyPaletteLevels};
  base::Array1<double> greyPaletteRed{kGreyPaletteLevels}, greyPaletteGreen{kGreyPaletteLevels},
      greyPaletteBlue{kGreyPaletteLevels};
  base::Array1<int32_t> greyPaletteShownColor{kScaleLevels};
  double exactGreyLevels = 0;
  double colorDepthWarned = 0;
};

}  // namespace vesk
