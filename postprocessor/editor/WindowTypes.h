#pragma once
// The plot windows' types as the portfolio's items give them, and the window settings that a plot
// type or a newly used window resets.
#include <cstdint>

namespace vesk {

struct PlotWindowSettings;

// windowType of windows 1..6 from the items 1..itemCount; the last item of a window decides. A
// seed window takes the seed type unless an item decides its type.
void RebuildWindowTypes(int seedWindow = 0, int16_t seedType = 0);

// Number of items 1..itemCount in window w.
int ItemsInWindow(int w);

// Whether a plot type takes one item per window (Animation, Zone Volume, Avg. Const.).
bool IsExclusiveType(int16_t type);

// The scale, title and band defaults of a window that has just been chosen for a new item.
void ResetWindowScaleDefaults(PlotWindowSettings& s);

}  // namespace vesk
