#pragma once
// A right click on the field of an Animation window adds a Profile or a Time Series item at the
// clicked cell of the model grid. Every refusal is silent.
#include <cstdint>
#include <optional>

#include "postprocessor/runfiles/OutputRecord.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

// The cell a click falls in: its segment and its upper and lower boundaries (elevations).
struct ClickedCell {
  int32_t segment = 0;
  float upper = 0, lower = 0;
};

// What the hit test needs of the window: the X range shown, and whether elevations are converted
// to feet.
struct ClickedWindowRange {
  float xMin = 0, xMax = 0;
  bool autoConvert = false;
};

// The cell of branch `branch` at distance x and elevation y in the time record, searching the
// segments that lie wholly inside the X range from the first one on, each from its top cell down;
// bounds count as inside, so an edge belongs to the upstream segment and a layer boundary to the
// upper cell. Nothing when no cell holds the point, or when a number of the record that would be
// used as an index (the branch's last segment, a bottom or top layer) lies outside the run's grid.
std::optional<ClickedCell> FindClickedCell(const RunHeader& run, const OutputRecord& record, int32_t branch,
                                           const ClickedWindowRange& range, double x, double y);

// The windows that would receive a new Profile and a new Time Series item of templateItem's
// constituent: one that holds such an item and fewer than 10 items, else the lowest window no item
// uses (isNew 1); 0 when none, and for both when the portfolio is full.
void FindFreeWindowForItem(int templateItem, int& profileWindow, int& timeSeriesWindow, int& profileWindowIsNew,
                           int& timeSeriesWindowIsNew);

// The click at (x, y) in the current Animation window's distance and elevation units: the chooser
// at the pointer, the new item, and the redraw of its window and of the Animation window.
void AddItemAtClick(double x, double y);

}  // namespace vesk
