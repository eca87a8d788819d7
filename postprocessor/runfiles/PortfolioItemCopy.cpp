#include "postprocessor/runfiles/PortfolioItemCopy.h"

namespace vesk {

void CopyPortfolioItem(base::Array1<PortfolioItem>& items, base::Array1<RunHeader>& headers, int from, int to) {
  if (from == to) return;
  items[static_cast<size_t>(to)] = items[static_cast<size_t>(from)];
  headers[static_cast<size_t>(to)] = headers[static_cast<size_t>(from)];
}

}  // namespace vesk
