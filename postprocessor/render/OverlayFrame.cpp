/*
 * Reads one output time of a run and turns it into the column geometry and cell values that
 * overlays draw from. The time record is read and its segment and layer numbers checked first,
 * then the cell arrays are read, and only then is the shared section state written.
 * SetOverlayColumnDepths refills the single-column depth arrays and is called for each segment
 * here, and again by a drawer that needs a particular column.
 */
#include "postprocessor/render/OverlayFrame.h"

#include <algorithm>

#include "postprocessor/runfiles/RecordColumns.h"

namespace vesk {

namespace {

// Metres in one foot, so dividing metres by it gives feet: 30.48 becomes 100.
constexpr double kFeetPerMetre = 0.3048;

float Converted(float elevation, bool autoConvert) {
  return autoConvert ? static_cast<float>(elevation / kFeetPerMetre) : elevation;
}

base::Error<OverlayFrameError> OutOfRange() { return {OverlayFrameError::OutOfRange, "", ""}; }
base::Error<OverlayFrameError> Unread() { return {OverlayFrameError::Unread, "", ""}; }

}  // namespace

base::Result<OverlayFrame, OverlayFrameError> ReadOverlayFrame(const PlotFrame& plot, int item, const BigFile& file,
                                                               const OverlayRecords& records) {
  const size_t si = static_cast<size_t>(item), sw = static_cast<size_t>(plot.window);
  const SlotTables& tables = plot.itemSlots;
  RunHeader& run = tables.headers[si];
  const RunHandle& handle = tables.handles[si];
  SectionState& section = plot.shared.sections;
  const int64_t h = section.windows.windowRecord[sw];
  OutputRecord record;
  if (h < 1 || !ReadOutputRecord(handle, h, file, record)) return Unread();

  // Every number of the record that indexes a table is checked before it is used.
  const RecordColumns columns = ColumnsOf(run);
  // Capping one below the table sizes leaves room for the reads at last + 1 and KB + 1 further
  // down.
  const int segments = std::min<int>(run.segmentCount, kMaxSegments - 1);
  const int layers = std::min<int>(run.layerCount, kMaxLayers - 1);
  const int b = static_cast<int>(tables.items[si].itemBranch);
  if (b < 1 || b > run.branchCount || b > kMaxBranches) return OutOfRange();
  OverlayFrame frame;
  frame.first = std::max(1, run.branchUpstreamSegment[static_cast<size_t>(b)]);
  frame.last = columns.LastSegment(record, b);
  frame.KT = record.topLayer;
  // A last segment just below the first is accepted as an empty branch, for which the loops over
  // segments do nothing.
  if (frame.last < frame.first - 1 || frame.last > segments || frame.KT < 1 || frame.KT > layers) return OutOfRange();
  // Bounds the position that grows with the last segment by the record's size, before the loop
  // below reads values for each segment.
  if (2 + columns.leading + 2 * columns.segments + columns.branches + frame.last > kRecordValues) return OutOfRange();
  for (int s = frame.first; s <= frame.last; ++s) {
    const int KB = columns.BottomLayer(record, s), top = columns.TopLayer(record, s);
    // A bottom layer of 0 is allowed: it lies above any valid KT, so the column counts as dry.
    if (KB < 0 || KB > layers || top > layers) return OutOfRange();
    frame.bottomLayer.push_back(KB);
  }

  const size_t cellsAcross = static_cast<size_t>(std::max(run.segmentCount, 0));
  const size_t cellsDown = static_cast<size_t>(std::max(run.layerCount, 0));
  base::CellArray1<float> values(std::min<size_t>(cellsAcross, kMaxSegments), std::min<size_t>(cellsDown, kMaxLayers));
  base::CellArray1<float> aux;
  if (!ReadArrayRecord(handle, h, records.values, file, values)) return Unread();
  if (records.auxValues != 0) {
    aux.Resize(values.UpperColumn(), values.UpperLayer());
    if (!ReadArrayRecord(handle, h, records.auxValues, file, aux)) return Unread();
  }

  // Every check and read has succeeded by this point, so an error returned above leaves the
  // section fields below unwritten.
  SectionFrameState& f = section.frame;
  CellField& cells = section.cells;
  f.columnElevations[1] = Converted(record.surfaceElevation, plot.autoConvert);
  for (int s = frame.first; s <= frame.last; ++s) {
    const size_t ss = static_cast<size_t>(s);
    f.segmentSurfaceElevation[ss] = Converted(columns.SurfaceElevation(record, s), plot.autoConvert);
    const int top = columns.TopLayer(record, s);
    f.segmentTopLayer[ss] = records.raiseTopLayer ? std::max(top, frame.KT) : top;
  }
  for (int s = frame.first; s <= frame.last; ++s) {
    const size_t ss = static_cast<size_t>(s);
    const int KB = frame.BottomLayer(s);
    SetOverlayColumnDepths(run, f, frame, s);
    // n counts cells within the column and L layers of the grid: with KT 3 and KB 5, cells 1 to 3
    // take layers 3 to 5. A dry column has KB below KT and stores no values.
    for (int n = 1, L = frame.KT; L <= KB; ++n, ++L) {
      const size_t sn = static_cast<size_t>(n), sl = static_cast<size_t>(L);
      // A layer or segment outside the array that was read gives 0 instead of an access past its
      // end.
      cells.cellValues(ss, sn) = values.InRange(s, L) ? values(ss, sl) : 0.0f;
      if (records.auxValues != 0) cells.cellValuesAux(ss, sn) = aux.InRange(s, L) ? aux(ss, sl) : 0.0f;
    }
    f.windowSurfaceElevation(sw, ss) = f.segmentSurfaceElevation[ss];
    f.windowBottomElevation(sw, ss) = run.layerDepth[static_cast<size_t>(KB) + 1];
    // With KB 2 and KT 4 the difference gives -1, which is raised to 1. The count alone therefore
    // can't tell a dry column from one with a single wet cell; Wet does.
    f.segmentCellCount[ss] = static_cast<int16_t>(std::max(KB - frame.KT + 1, 1));
  }
  const base::Array1<float>& E = run.segmentBoundaryDistance;
  // Adds an edge one distance unit before the branch's first one. As first is at least 1, the
  // index doesn't fall below 0.
  f.segmentEdgeDistance[static_cast<size_t>(frame.first - 1)] = E[static_cast<size_t>(frame.first)] - 1;
  for (int s = frame.first; s <= frame.last + 1; ++s) f.segmentEdgeDistance[static_cast<size_t>(s)] = E[static_cast<size_t>(s)];
  return frame;
}

void SetOverlayColumnDepths(RunHeader& run, SectionFrameState& f, const OverlayFrame& frame, int s) {
  const float surface = f.segmentSurfaceElevation[static_cast<size_t>(s)];
  for (int n = 1, L = frame.KT; L <= frame.BottomLayer(s); ++n, ++L) {
    const size_t sn = static_cast<size_t>(n);
    f.columnElevations[sn + 1] = run.layerDepth[static_cast<size_t>(L) + 1];
    // What is stored is a depth below the water surface, whatever the array's name: surface 100
    // and a layer bottom at 97 give 3. Subtracting it from the surface gives the elevation back.
    run.layerBoundaryElevation[sn + 1] = surface - f.columnElevations[sn + 1];
    f.columnDepths[sn] = run.layerBoundaryElevation[sn + 1];
  }
}

}  // namespace vesk
