#pragma once
// The constituent codes behind the portfolio window's constituent list.
#include <cstdint>

#include "platform/base/Array1.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline constexpr int kConstituentListCodes = 250;

struct ConstituentListState {
  // The constituent code behind each entry (from 1) of the portfolio window's constituent list,
  // for a plot-file run; element 0 unused.
  base::Array1<int16_t> constituentListCodes{kConstituentListCodes};
};

inline ConstituentListState constituentList;
inline const StateReset constituentListReset{constituentList};

}  // namespace vesk
