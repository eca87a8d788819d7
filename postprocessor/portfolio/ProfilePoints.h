#pragma once
// What the profile plots leave behind: the points of the profile built last for an item, which
// its field data are compared with, and a window's profile statistics, which the plot window's
// statistics commands report.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

// A profile has a point per layer from its top to its bottom layer, the surface and the bottom:
// at most the run's layers and two more.
inline constexpr int kProfilePointCapacity = kMaxLayers + 2;
// A window holds at most 15 profiles with statistics.
inline constexpr int kProfileStatProfiles = 15;

struct ProfilePoints {
  base::Array1<float> profilePointValue{kProfilePointCapacity};
  base::Array1<float> profilePointElevation{kProfilePointCapacity};
  int16_t profilePointCount = 0;  // points 1..count, surface first
};

// The profiles of one window with statistics; the window keeps their sums and count beside them.
struct ProfileStatistics {
  // (profile, 1..2): the mean absolute and the root-mean-square difference.
  base::Array1<base::Array1<double>> profileStats{kProfileStatProfiles, base::Array1<double>(2)};
  base::Array1<std::string> profileStatLabel{kProfileStatProfiles};
  base::Array1<double> profileStatDay{kProfileStatProfiles};
  base::Array1<double> profileStatLocation{kProfileStatProfiles};
};

}  // namespace vesk
