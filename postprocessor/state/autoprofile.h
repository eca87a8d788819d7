#pragma once
// The field-data sets of Autoprofile, kept between its uses until the next build.
#include "postprocessor/portfolio/FieldDataSets.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline FieldDataSetTable autoprofile;
inline const StateReset autoprofileReset{autoprofile};

}  // namespace vesk
