#pragma once
// The outcome of the last run compatibility check and how its report is to be shown.
#include <cstdint>

#include "postprocessor/state/state_reset.h"

namespace vesk {

struct CompatibilityState {
  int16_t runMismatch = 0;              // 1 when the last check found an error
  int16_t showCompatibilityReport = 0;  // 1 when the user has just chosen the difference run
};

inline CompatibilityState compatibility;
inline const StateReset compatibilityReset{compatibility};

}  // namespace vesk
