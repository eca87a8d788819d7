#pragma once
// The default band table of a banded window: five equal bands between the default legend limits
// of the item's constituent, so that the cells and the legend always agree with those defaults.
#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

// Breaks 1, 2, 3 and 8 at lo + step .. lo + 4 * step (step = (hi - lo) / 5), break 5 at hi but
// off, breaks 4 to 7 off; bands from the lowest up in colours 9, 11, 10, 14 and 12. The values of
// breaks 6 and 7 and the colours of bands 4 to 7 stay as they were.
void ApplyDefaultBands(PlotWindowSettings& window, double lo, double hi);

// The same for the current window, with the limits of the constituent of the item in slot `item`
// by its kind of run, when the window is banded and uses default bands; otherwise, and for a
// constituent the tables do not hold, nothing changes.
void SetDefaultBands(int item);

}  // namespace vesk
