#pragma once
// Settings of the post-processor read from its settings and palette files, the colour scales
// built from them, and the recent lists.
#include <cstdint>
#include <string>

#include "postprocessor/portfolio/ColorScale.h"
#include "postprocessor/portfolio/PaletteFiles.h"
#include "postprocessor/portfolio/PlotMargins.h"
#include "postprocessor/portfolio/RunList.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct ProgramSettings {
  std::string programFolder;    // the folder of the program and its default files
  std::string dataFolder;       // the per-user data folder, without a trailing separator
  std::string portfolioFolder;  // from "portfoliofolder.dat"; empty when unset or missing
  int16_t siUnits = 0;
  int16_t kmDistances = 0;
  int16_t surferEnabled = 0;
  CategoryColors categoryColors{};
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
