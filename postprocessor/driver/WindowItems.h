#pragma once
// A window's items and the data ranges of its first item, from which its plot is laid out.
#include <cstdint>

#include "postprocessor/runfiles/PortfolioItem.h"

#include "platform/base/Message.h"

namespace vesk {

namespace dialogs {
class frmcheck;
}

// itemsInWindow (at least 4, the room of two legend rows) and americanUnitsRun, from the
// window's first item only.
void CountWindowItems(int window);

// Takes the window's first item as mainItem; for an Animation window with its difference display
// on, checks the difference run (read into slot 61, reported on compatibilityReport for errors
// only) and keeps the animation within the days both runs have. Clears zone marking and
// differences of riverine runs, and sets the depth, time and distance ranges. False when the
// window has no item. A trace set it cannot read adds its message to messages.
bool TakeFirstItem(int window, dialogs::frmcheck& compatibilityReport, base::Messages& messages);

// The first item of the window being drawn (mainItem); a blank item when there is none.
const PortfolioItem& MainItem();

}  // namespace vesk
