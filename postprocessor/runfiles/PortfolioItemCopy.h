#pragma once
// Copying one whole item slot onto another: the item's settings, the data of its plot file and
// its run header travel together, so a copied item can be drawn without reading its file again.
#include "platform/base/Array1.h"
#include "postprocessor/runfiles/PortfolioItem.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

// Slots 0..61 of the two parallel tables. Slot from is unchanged; from == to changes nothing.
void CopyPortfolioItem(base::Array1<PortfolioItem>& items, base::Array1<RunHeader>& headers, int from, int to);

}  // namespace vesk
