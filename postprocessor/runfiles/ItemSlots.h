#pragma once
// The item slots: the item's settings, the data of its plot file, its run header and its run handle
// travel together, so a copied item can be drawn without reading its file again; reading a plot
// file into a slot fills all three.
#include <string>

#include "platform/base/Result.h"
#include "platform/base/Array1.h"
#include "postprocessor/runfiles/DayLookup.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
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
void CopyPortfolioItem(const SlotTables& tables, int from, int to);

// Reads the plot file at path into slot 0..61 and its run handle. A file that cannot be read gives
// the reader's error and leaves the slot as it was.
base::Status<PlotFileError> ReadSlotHeader(const SlotTables& tables, const std::string& path, int slot,
                                           bool autoConvert);

// The output times of the run in slot 0..61.
OutputTimes OutputTimesOf(const SlotTables& tables, int slot);

}  // namespace vesk
