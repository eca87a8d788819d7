#pragma once
// The observations of the field-data file read last, and the tokens of the line split last.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline constexpr int32_t kFieldDataStep = 500;  // the arrays start with and grow by this many
inline constexpr int kLineTokenSlots = 100;

struct FieldObservations {
  int32_t fieldCount = 0;  // entries 1..fieldCount are valid
  int32_t fieldDataCapacity = kFieldDataStep;
  base::Array1<float> fieldTime{kFieldDataStep};
  base::Array1<float> fieldLocation{kFieldDataStep};
  base::Array1<float> fieldDepth{kFieldDataStep};
  base::Array1<float> fieldValue{kFieldDataStep};
  base::Array1<std::string> fieldLabel{kFieldDataStep};
};

// Slots 1..100; a split's count says how many are valid.
using LineTokens = base::Array1<std::string>;
inline LineTokens MakeLineTokens() { return LineTokens(kLineTokenSlots); }

struct LineTokenTable {
  LineTokens lineTokens = MakeLineTokens();
};

inline FieldObservations fieldObservations;
inline const StateReset fieldObservationsReset{fieldObservations};
inline LineTokenTable lineTokenTable;
inline const StateReset lineTokenTableReset{lineTokenTable};

}  // namespace vesk
