#pragma once
// The fixed vocabulary every plot needs (constituent descriptions, dash patterns and plot-type
// names), filled once at start-up and read-only afterwards.
#include "postprocessor/portfolio/BuiltInTables.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline BuiltInTables builtInTables;
inline const StateReset builtInTablesReset{builtInTables};

}  // namespace vesk
