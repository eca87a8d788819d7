#pragma once
// The runs behind the item slots: one run header and one run handle per slot 0..61.
#include <cstdint>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/RunHandle.h"
#include "postprocessor/runfiles/RunHeader.h"
#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct RunState {
  base::Array1<RunHeader> runHeader{kEditSlot};  // parallel to portfolio.item
  // Where each slot's records lie in its own file, from the slot's last header read.
  base::Array1<RunHandle> runHandle{kEditSlot};
};

inline RunState runs;
inline const StateReset runsReset{runs};

}  // namespace vesk
