#pragma once
// What Save As keeps to restore on its Cancel.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct SaveAsBackup {
  std::string saveAsPortfolioPath;
  base::Array1<std::string> saveAsFolders{kEditSlot};
  base::Array1<std::string> saveAsRunNames{kEditSlot};
  base::Array1<int32_t> saveAsRunIndex{kMaxItems};
};

inline SaveAsBackup saveAsBackup;
inline const StateReset saveAsBackupReset{saveAsBackup};

}  // namespace vesk
