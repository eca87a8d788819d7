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
  // The about box's three bursts: 0 idle, 1 waiting to explode, 2 exploding; the rest is in
  // aboutBursts.
  base::Array1<int16_t> aboutBurstState{3};
  bool printerAvailable = false;
};

// A burst's fireworks: its countdown, age, life, centre, colour and fade, and its particles.
struct AboutBurstTables {
  static constexpr int kParticles = 120;
  base::Array1<int16_t> aboutBurstDelay{3};
  base::Array1<int32_t> aboutBurstAge{3};
  base::Array1<int32_t> aboutBurstLife{3};
  base::Array1<float> aboutBurstX{3}, aboutBurstY{3};
  // (burst, channel 1 red, 2 green, 3 blue)
  base::Array1<base::Array1<int16_t>> aboutBurstColor{3, base::Array1<int16_t>(3)};
  base::Array1<base::Array1<double>> aboutFadeStep{3, base::Array1<double>(3)};
  // (burst, particle 1..120)
  base::Array1<base::Array1<float>> aboutParticleDx{3, base::Array1<float>(kParticles)};
  base::Array1<base::Array1<float>> aboutParticleDy{3, base::Array1<float>(kParticles)};
};

inline StartupState startup;
inline AboutBurstTables aboutBursts;
inline const StateReset aboutBurstsReset{aboutBursts};
inline const StateReset startupReset{startup};

}  // namespace vesk
