#pragma once
// The curves the Time Series and Dam Releases windows drew last, for replay, copy and export.
#include "postprocessor/portfolio/CurveStore.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline CurveStore curveStore;
inline const StateReset curveStoreReset{curveStore};

}  // namespace vesk
