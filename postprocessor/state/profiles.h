#pragma once
// The profile points and statistics of the program's windows, which the driver lends to every draw.
#include "postprocessor/portfolio/ProfilePoints.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline ProfilePoints profilePoints;
inline const StateReset profilePointsReset{profilePoints};
inline ProfileStatistics profileStatistics;
inline const StateReset profileStatisticsReset{profileStatistics};

}  // namespace vesk
