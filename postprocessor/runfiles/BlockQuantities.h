#pragma once
// The quantities of an output block in the order of its cell records: the run's constituents by
// their codes, then temperature and, but for files of variant 2, the two velocities. Position p of
// the list is cell record p of the block.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

inline constexpr int16_t kTemperatureCode = 22;
inline constexpr int16_t kHorizontalVelocityCode = 23;
inline constexpr int16_t kVerticalVelocityCode = 24;

inline std::vector<int16_t> BlockQuantityCodes(const RunHeader& run, int16_t fileVariant) {
  const double count = run.runTimes[kConstituentCountColumn];
  const int nc = count > 0 ? static_cast<int>(std::min<double>(count, double(run.constituentCode.Upper()))) : 0;
  std::vector<int16_t> codes;
  for (int i = 1; i <= nc; ++i) codes.push_back(static_cast<int16_t>(run.constituentCode[static_cast<size_t>(i)]));
  codes.push_back(kTemperatureCode);
  if (fileVariant != kVariantDrv1) {
    codes.push_back(kHorizontalVelocityCode);
    codes.push_back(kVerticalVelocityCode);
  }
  return codes;
}

// The position (from 1) of the first quantity of the block with the code; 0 when the block has
// none.
inline int32_t BlockPositionOf(const std::vector<int16_t>& codes, int16_t code) {
  const auto found = std::find(codes.begin(), codes.end(), code);
  return found == codes.end() ? 0 : static_cast<int32_t>(found - codes.begin()) + 1;
}

}  // namespace vesk
