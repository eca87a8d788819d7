#pragma once
// State of the start-up form and its commands that no other module keeps: start-up and exit
// values, the animation and recording switches, and the curve store's capacities.
#include <cstdint>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct StartupState {
  float portfolioFormStartWidth = 0, portfolioFormStartHeight = 0;
  double programClosing = 0;
  int16_t exitCancelled = 0;
  double itemListColumnScale = 2;
  double isoLineValue = -999;
  int16_t superSmooth = 0;
  int16_t frameSkip = 1;
  int16_t frameSkipCustom = 3;
  int16_t animationRunning = 0;
  int16_t recordingOn = 0;
  int16_t playbackRate = 10;
  base::Array1<int32_t> curveCapacity{kMaxItems};
  base::Array1<int16_t> aboutBurstState{3};
  bool printerAvailable = false;
};

inline StartupState startup;
inline const StateReset startupReset{startup};

}  // namespace vesk
