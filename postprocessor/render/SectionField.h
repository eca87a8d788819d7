#pragma once
// The section of one output time of an Animation window: its geometry and cell values built into
// the section state, its cells painted part by part, and its barrier walls.
#include "platform/base/CellArray1.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/runfiles/OutputRecord.h"

namespace vesk {

struct SectionRange {
  int first = 0, last = 0;
};

// Fills the section state of window w from the time record and the section values (segment,
// layer) of the run in slot item; with fullDraw the previous frame is made equal to this one, so
// the first frame erases nothing. Gives the branch's segments in this record.
SectionRange BuildSectionField(int item, int w, const OutputRecord& record, const base::CellArray1<float>& values,
                               bool fullDraw);

// One box per part of every cell of the columns wholly inside the plot area; keeps the
// per-column extremes of the animation trace.
void PaintSectionCells(graphics::Surface& window, int w, const SectionRange& range, int KT, double day);

// The barrier walls of the run in slot item, along their segments' upstream faces.
void DrawSectionLines(graphics::Surface& window, int item, int w, const SectionRange& range, int KT);

}  // namespace vesk
