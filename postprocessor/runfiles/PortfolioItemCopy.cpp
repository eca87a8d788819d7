/*
 * Assigns one slot's entries in three parallel tables to another; a negative index would turn into
 * a huge size_t.
 */
#include "postprocessor/runfiles/PortfolioItemCopy.h"

namespace vesk {

void CopyPortfolioItem(const SlotTables& slots, int from, int to) {
  if (from == to) return;
  const auto source = static_cast<size_t>(from), target = static_cast<size_t>(to);
  slots.items[target] = slots.items[source];
  slots.headers[target] = slots.headers[source];
  slots.handles[target] = slots.handles[source];
}

}  // namespace vesk
