#pragma once
// One plotted item of a portfolio, as held in each item slot. The defaults are the values every
// slot gets at start-up.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "platform/base/Calendar.h"
#include "postprocessor/runfiles/PlotOption.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

// itemModelType
inline constexpr int16_t kCommandFileRun = 1;
inline constexpr int16_t kPlotFileRun = 2;

// PlotType codes, in the order of the plot-type buttons.
enum PlotType : int16_t {
  kAnimation = 1,
  kProfile = 2,
  kTimeSeries = 3,
  kDamReleases = 4,
  kTimeDepth = 5,
  kZoneVolume = 6,
  kAvgConst = 7,
  kTraces = 8,
};

struct PortfolioItem {
  int16_t itemWindow = 0;
  std::string itemFolder;   // ends in "\"
  std::string itemRunName;  // without folder and extension
  int16_t itemModelType = 0;
  int16_t itemPlotType = 0;
  double itemBranch = 0;
  int16_t itemConstituent = 0;
  int16_t itemConstituentPosition = 0;
  base::Array1<PlotOption> itemPlotOptions{3};
  int16_t itemPlotColor = 0;
  int16_t itemUseDefaultColor = 1;
  std::string itemLocationText;
  double itemUseDefaultLocationText = 1;
  std::string itemDepthText;
  double itemUseDefaultDepthText = 1;
  int16_t itemShowTimeInLegend = 1;
  int16_t itemPlotFieldData = 0;
  std::string itemFieldDataFile;
  int16_t itemFieldDataSymbol = 1;
  int16_t itemFieldSymbolSize = 3;
  std::string itemTraceName;

  // Filled from the run's plot file by the header reader; never stored in the portfolio file.
  int32_t itemRecordLength = 0;
  base::CivilDate itemStartDate;
  int16_t itemFileVariant = 0;
  base::Array1<float> itemBranchVolume{kBranchVolumeSlots};

  bool operator==(const PortfolioItem&) const = default;
};

}  // namespace vesk
