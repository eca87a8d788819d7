#pragma once
// Settings of the post-processor read from its settings and palette files, the colour scales
// built from them, and the recent lists.
#include <array>
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/state/state_reset.h"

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

// The white-space fractions by which the plot driver widens a window's data range.
struct PlotMargins {
  double plotMargin01 = 0.25, plotMargin02 = 0.1, plotMargin03 = 0.2, plotMargin04 = 0.35;
  double plotMargin05 = 0.25, plotMargin06 = 0.35, plotMargin07 = 0.2, plotMargin08 = 0.35;
  double plotMargin09 = 0.25, plotMargin10 = 0.45, plotMargin11 = 1.9;
  double plotMargin12 = 0.15, plotMargin13 = 0.33, plotMargin14 = 0.25, plotMargin15 = 0.75;
};

inline constexpr int kRecentPortfolioSlots = 10;
inline constexpr int kRecentRunFileSlots = 15;

struct RecentLists {
  base::Array1<std::string> recentPortfolios{kRecentPortfolioSlots};  // newest first
  int16_t recentPortfolioCount = 0;
  base::Array1<std::string> recentRunFiles{kRecentRunFileSlots};  // newest first
  int16_t recentRunFileCount = 0;
  std::string lastRunFile;  // the next entry for recentRunFiles
};

inline constexpr int kCategoryColorCells = 39;

struct ProgramSettings {
  std::string programFolder;    // the folder of the program and its default files
  std::string dataFolder;       // the per-user data folder, without a trailing separator
  std::string portfolioFolder;  // from "portfoliofolder.dat"; empty when unset or missing
  int16_t siUnits = 0;
  int16_t kmDistances = 0;
  int16_t surferEnabled = 0;
  // Back colours of the colour dialog's category cells 0..38, which the renderers read.
  std::array<int32_t, kCategoryColorCells> categoryColors{};
  // Placement of the portfolio window in twips, as "vesk.ini" keeps it.
  int32_t portfolioFormLeft = 0, portfolioFormTop = 0, portfolioFormWidth = 0,
          portfolioFormHeight = 0;
};

inline ColorScale colorScale;
inline const StateReset colorScaleReset{colorScale};
inline PlotMargins plotMargins;
inline const StateReset plotMarginsReset{plotMargins};
inline RecentLists recentLists;
inline const StateReset recentListsReset{recentLists};
inline ProgramSettings programSettings;
inline const StateReset programSettingsReset{programSettings};

}  // namespace vesk
