#pragma once
// The draw data that all plot windows share, which the driver owns and hands to every draw; what
// each window keeps of its own draws is its window's cache.
#include "postprocessor/draw/SharedDrawData.h"
#include "postprocessor/portfolio/FieldData.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline SharedDrawData sharedDrawData;
inline const StateReset sharedDrawDataReset{sharedDrawData};

// Reads the field-data file of item slot 0..61 into the shared observations when the item shows
// field data; a file that cannot be read clears the item's field-data flag, so it is not drawn.
inline void ReadFieldDataFile(int item) {
  ReadItemFieldData(portfolio.item[static_cast<size_t>(item)], sharedDrawData.fieldObservations);
}

}  // namespace vesk
