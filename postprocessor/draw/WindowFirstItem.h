#pragma once
// The one item a window's section, zone outline or Time-Depth plot is drawn from.
#include "postprocessor/state/portfolio_model.h"

namespace vesk {

// The first portfolio item, in list order, placed in window w; 0 when it has none.
inline int FirstItemOfWindow(int w) {
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    if (portfolio.item[static_cast<size_t>(i)].itemWindow == w) return i;
  }
  return 0;
}

}  // namespace vesk
