#pragma once
// The "Set Criteria" dialog's lists of constituent codes and where it was opened from.
#include <cstdint>

#include "platform/base/Array1.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline constexpr int kCriteria = 3;
inline constexpr int kCriteriaListCapacity = 250;

struct CriteriaDialogState {
  // The constituent code behind each entry (from 1) of the three lists, which hold the same entries.
  base::Array1<int16_t> criteriaConstituentCodes{kCriteriaListCapacity};
  int criteriaEntryCount = 0;
  int16_t criteriaFromPlotWindow = 0;  // 1 when opened from a plot window's menu
};

inline CriteriaDialogState criteriaDialog;
inline const StateReset criteriaDialogReset{criteriaDialog};

}  // namespace vesk
