#pragma once
// The section of the Animation frame being drawn, as the renderers fill it and the section
// painters, the zone outline and the Time-Depth plot read it; what a window's last frame painted,
// so the next frame erases only lost water; and the per-column extremes of a running animation.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "platform/base/CellArray1.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

inline constexpr int kTraceColumns = 1000;

struct SectionFrameState {
  float colorScaleStart = 0, colorScaleEnd = 0;
  // Segment 0..500; the edges reach two past the last segment, the downstream face of a column's
  // downstream neighbour.
  base::Array1<float> segmentSurfaceElevation{kMaxSegments};
  base::Array1<int32_t> segmentTopLayer{kMaxSegments};
  base::Array1<int16_t> segmentCellCount{kMaxSegments};
  // The wet cells a column really has: segmentCellCount counts 1 for a dry column, which its
  // readers expect, but a dry column is painted, arrowed and outlined nowhere.
  base::Array1<int16_t> segmentWetCells{kMaxSegments};
  base::Array1<float> runSurfaceElevation{kMaxSegments};
  base::Array1<float> diffSurfaceElevation{kMaxSegments};
  base::Array1<float> segmentEdgeDistance{kMaxSegments + 2};
  base::Array1<int16_t> wetLayerIndex{kMaxLayers};
  base::Array1<float> columnElevations{kMaxLayers + 1};
  base::Array1<float> columnDepths{kMaxLayers + 1};
  // Indexed (window, segment): one array for every reader and writer.
  base::CellArray1<float> windowSurfaceElevation{kPlotWindows, kMaxSegments + 1};
  base::CellArray1<float> windowBottomElevation{kPlotWindows, kMaxSegments + 1};
  base::CellArray1<float> prevWindowSurfaceElevation{kPlotWindows, kMaxSegments + 1};
  base::CellArray1<float> prevWindowBottomElevation{kPlotWindows, kMaxSegments + 1};
  base::Array1<int32_t> windowLastSegment{kPlotWindows};
};

// Cell k of column i, k = 1 the column's first wet cell.
struct CellField {
  base::CellArray1<float> cellValues{kMaxSegments, kMaxLayers};
  base::CellArray1<float> cellValuesAux{kMaxSegments, kMaxLayers};
  base::CellArray1<float> cellValuesAux2{kMaxSegments, kMaxLayers};
  base::CellArray1<float> cellInterfaceDepths{kMaxSegments, kMaxLayers};
};

// Indexed (column, window).
struct AnimationTrace {
  base::CellArray1<double> animationTraceValue{kTraceColumns, kPlotWindows};
  base::CellArray1<double> animationTraceTime{kTraceColumns, kPlotWindows};
  base::CellArray1<double> animationTraceLocation{kTraceColumns, kPlotWindows};
  base::Array1<int32_t> animationTraceFirst{kPlotWindows};
  base::Array1<int32_t> animationTraceLast{kPlotWindows};
};

// Which output time each Animation window shows and how its days map to dates.
struct AnimationWindows {
  base::Array1<int32_t> windowRecord{kPlotWindows, 1};
  // The model day of the output time each window shows (single precision, as stored).
  base::Array1<float> windowRecordDay{kPlotWindows};
  base::Array1<int32_t> timeDepthItem{kPlotWindows};
  // 1 for the one redraw the window's "Supersmooth" command orders.
  int16_t superSmooth = 0;
  // The run file each window's zone outline last found unreadable, so it is reported once and not
  // on every frame.
  base::Array1<std::string> zoneOutlineUnreadFile{kPlotWindows};
  // The value of the one Time-Depth redraw the "Iso Line" command orders; -999 for none.
  float isoLineValue = -999;
};

struct SectionState {
  SectionFrameState frame;
  CellField cells;
  AnimationTrace trace;
  AnimationWindows windows;
};

}  // namespace vesk
