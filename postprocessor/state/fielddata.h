#pragma once
// The observations of the field-data file read last, and the tokens of the line split last.
#include "postprocessor/portfolio/FieldData.h"
#include "postprocessor/portfolio/LineSplitters.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct LineTokenTable {
  LineTokens lineTokens = MakeLineTokens();
};

inline FieldObservations fieldObservations;
inline const StateReset fieldObservationsReset{fieldObservations};
inline LineTokenTable lineTokenTable;
inline const StateReset lineTokenTableReset{lineTokenTable};

// Reads the field-data file of item slot 0..61 into fieldObservations when the item shows field
// data; a file that cannot be read clears the item's field-data flag, so it is not drawn.
inline void ReadFieldDataFile(int item) { ReadItemFieldData(portfolio.item[static_cast<size_t>(item)], fieldObservations); }

}  // namespace vesk
