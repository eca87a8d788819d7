#pragma once
// Copying one whole item slot onto another: the item's settings, the data of its plot file, its
// run header and its run handle travel together, so a copied item can be drawn without reading its
// file again.
#include "platform/base/Array1.h"
#include "postprocessor/runfiles/PortfolioItem.h"
#include "postprocessor/runfiles/RunHandle.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

struct SlotTables {
  base::Array1<PortfolioItem>& items;
  base::Array1<RunHeader>& headers;
  base::Array1<RunHandle>& handles;
};

// Slots 0..61 of the parallel tables. Slot from is unchanged; from == to changes nothing.
void CopyPortfolioItem(const SlotTables& slots, int from, int to);

}  // namespace vesk
