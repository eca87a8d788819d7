#pragma once
// The "Select Time" dialog's output times, its answer, and the flags of its handlers.
#include <cstdint>

#include "platform/base/Array1.h"
#include "platform/base/Calendar.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

// The reference day of a run without calendar dates.
inline constexpr double kNoDateBase = -999;

struct TimeDialogState {
  base::Array1<double> outputTimes;  // used from index 1
  int32_t outputTimeCount = 0;
  int32_t selectedTimeIndex = 0;
  double timeDialogValue = kNoDateBase;  // the model day on which timeDialogStartDate falls
  base::CivilDate timeDialogStartDate;
};

struct TimeSelectionState {
  TimeDialogState times;
  int16_t timeTextDriving = 0;  // 1 while a typed entry moves the slider
  // 1 while the opener writes the current day into the box: the slider stays where the opener put
  // it, on the entry within tolerance of that day or on the first one.
  int16_t openerWriting = 0;
};

inline TimeSelectionState timeSelection;
inline const StateReset timeSelectionReset{timeSelection};

}  // namespace vesk
