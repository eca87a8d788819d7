/*
 * Copies and fills item slots, keeping the entries of the three tables at one index in step.
 */
#include "postprocessor/runfiles/ItemSlots.h"

namespace vesk {

void CopyPortfolioItem(const SlotTables& tables, int from, int to) {
  if (from == to) return;
  const auto source = static_cast<size_t>(from), target = static_cast<size_t>(to);
  tables.items[target] = tables.items[source];
  tables.headers[target] = tables.headers[source];
  tables.handles[target] = tables.handles[source];
}

base::Status<PlotFileError> ReadSlotHeader(const SlotTables& tables, const std::string& path, int slot,
                                           bool autoConvert) {
  const auto s = static_cast<size_t>(slot);
  auto read = ReadPlotFileHeader(path, tables.items[s], tables.headers[s], autoConvert);
  if (!read) return read.error();
  // Stored only after a successful read, so a failed one keeps the slot's old handle.
  tables.handles[s] = read->run;
  return {};
}

OutputTimes OutputTimesOf(const SlotTables& tables, int slot) {
  const auto s = static_cast<size_t>(slot);
  // Resolves to the overload that takes a header, a handle and a model type, so this is no
  // recursion.
  return OutputTimesOf(tables.headers[s], tables.handles[s], tables.items[s].itemModelType);
}

}  // namespace vesk
