#pragma once
// The separated Profile plot: a sub-plot box per item of the window, laid out in a grid over its
// upper 80 %, each with the item's profile on its day (and the days either side, or the same
// place of a second run), its titles and its field observations with their statistics.
#include <string>

#include "platform/graphics/Surface.h"
#include "postprocessor/render/Renderer.h"
#include "postprocessor/runfiles/OutputRecord.h"

namespace vesk {

struct SubPlotGrid {
  int rows = 0, columns = 0;
};

// The rows and columns of the boxes of n items (1..15); n outside that range gives none.
SubPlotGrid SeparatedGrid(int n);

// The path, shortened with "..." in front of its file name until it and "XX" are narrower than
// width on the surface; a path without a folder stays as it is.
std::string FitPathToWidth(const std::string& path, double width, const graphics::Surface& surface);

// "Jan05 1998 12:30": the record's month (its three-letter form for a full English month name),
// day of the month and year, and the time of day of the model day, rounded to the minute. A time
// that rounds up to the next hour shows that hour; one that rounds up past 23:59 shows 24:00,
// since the date is the record's own.
std::string ProfileDateText(const OutputRecord& record, double day);

// The renderer of plot type 2 in the separated format. On the printer the same boxes are laid
// out on the page; the side file then has no curve headers and no statistics are stored.
RenderResult DrawProfilesSeparated(const RenderArea& area);

}  // namespace vesk
