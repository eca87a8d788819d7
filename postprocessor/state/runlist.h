#pragma once
// The runs listed from the current run folder.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline constexpr int kRunListCapacity = 200;

struct RunList {
  // Entries 1..runListCount, as the "Model Runs" list shows them: command-file runs first.
  base::Array1<std::string> runListNames{kRunListCapacity};
  int runListCount = 0;
  base::Array1<double> runListKinds{kRunListCapacity};            // 1 command file, 2 plot file
  base::Array1<int16_t> runListIsCommandRun{kRunListCapacity};    // 1: valid fifth line

  // The portfolio window's working values: the folder whose runs are listed, the run chosen in
  // the list (emptied by every new listing) and the item slot in hand.
  std::string currentRunDirectory;
  std::string currentRunName;
  int16_t currentItemIndex = 0;
};

inline RunList runList;
inline const StateReset runListReset{runList};

}  // namespace vesk
