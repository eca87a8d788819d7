#pragma once
// A window's items and the data ranges of its first item, from which its plot is laid out.
#include "postprocessor/driver/PlotPhases.h"

namespace vesk {

// itemsInWindow (at least 4, the room of two legend rows) and americanUnitsRun, from the
// window's first item only.
void CountWindowItems(int window);

// Takes the window's first item as mainItem, checks an Animation window's difference run,
// clears zone marking and differences of riverine runs, and sets the depth, time and distance
// ranges. False when the window has no item.
bool TakeFirstItem(int window, PlotPhases& phases);

}  // namespace vesk
