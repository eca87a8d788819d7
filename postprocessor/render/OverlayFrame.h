#pragma once
// The frame an Animation overlay draws over, read afresh from the window's own run at the output
// time the window shows: its time record and cell records, and the section geometry of the
// item's branch left in the section state as the other frame drawers leave it. A difference run
// is never read here: the overlays follow the wet cells of the window's own run.
#include <cstdint>
#include <vector>

#include "platform/base/CellArray1.h"
#include "platform/base/Result.h"
#include "postprocessor/draw/PlotFrame.h"
#include "postprocessor/runfiles/BigFile.h"

namespace vesk {

enum class OverlayFrameError {
  Unread,      // the records of the output time are not all in the file
  OutOfRange,  // the time record names a segment or layer beyond the run's grid
};

struct OverlayFrame {
  int first = 0, last = 0;  // the branch's segments in this record
  int KT = 1;               // the record's top layer
  std::vector<int> bottomLayer;  // KB of segments first..last, at index s - first

  int BottomLayer(int s) const { return bottomLayer[static_cast<size_t>(s - first)]; }
  // A column whose bottom layer lies above the record's top layer has no water to draw over.
  bool Wet(int s) const { return BottomLayer(s) >= KT; }
};

// The cell records the overlay reads, as positions within the output time (constituents from 1,
// then the derived quantities), and whether a segment's top layer is raised to the record's.
struct OverlayRecords {
  int32_t values = 0;      // into cellValues
  int32_t auxValues = 0;   // into cellValuesAux; 0 for none
  bool raiseTopLayer = false;
};

// Reads output time windowRecord(w) of the run in slot item from file, w the frame's window, and
// fills in the section memory the frame lends, for the branch's segments, segmentSurfaceElevation,
// segmentTopLayer, windowSurfaceElevation, windowBottomElevation, segmentCellCount (1 for a dry
// column), segmentEdgeDistance, the cell values and the depths of the last column.
base::Result<OverlayFrame, OverlayFrameError> ReadOverlayFrame(const PlotFrame& plot, int item, const BigFile& file,
                                                               const OverlayRecords& records);

// Sets columnDepths(n) and the run's layerBoundaryElevation(n + 1) of segment s again (the section
// state keeps only the last column's).
void SetOverlayColumnDepths(RunHeader& run, SectionFrameState& f, const OverlayFrame& frame, int s);

}  // namespace vesk
