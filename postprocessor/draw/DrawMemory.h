#pragma once
// What a draw writes and a later draw, the step keys, the plot-window commands or the element
// editor read again: the item slots whose run header a draw reads anew, the section and cell field
// of the Animation frame, the time records, the curves drawn last, the dash pen whose phase runs on
// from one curve to the next, the profile points and statistics and the per-window marks. The driver
// lends it with every frame; the draw path owns none of it.
#include <cstdint>

#include "platform/base/Array1.h"
#include "postprocessor/portfolio/CurveStore.h"
#include "postprocessor/portfolio/FieldData.h"
#include "postprocessor/portfolio/PlotElements.h"
#include "postprocessor/portfolio/ProfilePoints.h"
#include "postprocessor/portfolio/SectionState.h"
#include "postprocessor/runfiles/OutputRecord.h"
#include "postprocessor/runfiles/ItemSlots.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

struct DrawMemory {
  // Slots 0..61: the items, their run headers and run handles.
  SlotTables itemSlots;
  SectionState& sections;
  // The readers fill recordBits and differenceRecordBits; the drawing code copies each into its
  // partner and reads through either.
  OutputRecord& recordBits;
  OutputRecord& currentRecord;
  OutputRecord& differenceRecordBits;
  OutputRecord& differenceRecord;
  CurveStore& curves;
  DashPen& dashPen;
  FieldObservations& fieldObservations;
  ProfilePoints& profilePoints;
  ProfileStatistics& profileStatistics;
  // Each window's sums (w, 1..3) and count of profiles with statistics.
  base::Array1<base::Array1<double>>& profileStatSums;
  base::Array1<int32_t>& profileStatCount;
  // By window: the scales and boxes of its last draw, the overlays drawn again over each frame,
  // the item its plot was built on and the hydrograph's time marker.
  PlotScales& scales;
  base::Array1<WindowHitBoxes>& hitBoxes;
  base::Array1<OverlayList>& windowOverlays;
  base::Array1<int32_t>& windowMainItem;
  base::Array1<double>& hgTimeMarkerX;
  // The windows' settings (1..6) a draw writes back: a profile box's title, the neighbouring days
  // a second run turns off, a difference run that can no longer be read dropped from its window.
  base::Array1<PlotWindowSettings>& windowSettings;
};

}  // namespace vesk
