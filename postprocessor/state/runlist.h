#pragma once
// The runs listed from the current run folder, and the portfolio window's working values.
#include <cstdint>
#include <string>

#include "postprocessor/portfolio/RunList.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct RunList : RunListing {
  // The folder whose runs are listed, the run chosen in the list (emptied by every new listing)
  // and the item slot in hand.
  std::string currentRunDirectory;
  std::string currentRunName;
  int16_t currentItemIndex = 0;
};

inline RunList runList;
inline const StateReset runListReset{runList};

}  // namespace vesk
