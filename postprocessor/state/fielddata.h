#pragma once
// The tokens of the line split last.
#include "postprocessor/portfolio/LineSplitters.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct LineTokenTable {
  LineTokens lineTokens = MakeLineTokens();
};

inline LineTokenTable lineTokenTable;
inline const StateReset lineTokenTableReset{lineTokenTable};

}  // namespace vesk
