#pragma once
// The settings an item and its window take when the item is stored: the editor's Add Item, the
// Autoprofile's items and the item added at a click in an Animation window all go through here.
#include "platform/base/Array1.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

// The windows and the items (1..itemCount) of the portfolio being edited.
struct EditedPortfolio {
  base::Array1<PlotWindowSettings>& window;
  base::Array1<PortfolioItem>& item;
  int itemCount = 0;
};

// How a new item shows: the window's default colour, location and depth texts, the time in the
// legend, no field data, markers of size 3.
void SetItemDisplayDefaults(PortfolioItem& item);

// Item n (1..itemCount, its window's type already set) has been stored, anew or in place of
// another: a curve window of more than one item is shared, and the window of which n is the only
// item gets default scales, titles, bands and hydrograph scales, legend and smoothing on, dates on
// the axis, and no panel, markers or colour options.
void SetStoredItemWindowDefaults(const EditedPortfolio& portfolio, int n);

// Item n has been added: the display defaults, its window's dates on the axis and no panel,
// markers, colour type or mirroring, and then what storing it sets.
void SetNewItemDefaults(const EditedPortfolio& portfolio, int n);

}  // namespace vesk
