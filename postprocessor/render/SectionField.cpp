/*
 * Turns one output time of a run into a drawn section. ReadOutputTime and ReadSectionValues fetch
 * the time record and the cell values, and BuildSectionField combines them into the edges,
 * surfaces, depths and wet-cell counts kept in frame.shared.sections. The painting and line
 * functions work from that shared state, so they must follow a successful build and be given the
 * range it returned and the top layer it used as KT. PaintParts serves window and printer alike;
 * the window's call also hands it the animation trace to update.
 */
#include "postprocessor/render/SectionField.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/draw/SectionCells.h"
#include "postprocessor/runfiles/RecordColumns.h"

namespace vesk {

namespace {

constexpr double kFeetPerMetre = 0.3048;

float Converted(const PlotFrame& frame, float elevation) {
  return frame.autoConvert ? static_cast<float>(elevation / kFeetPerMetre) : elevation;
}

// True when both edges lie in the x range, limits included. A column that crosses a limit is left
// out whole, not clipped: with xMax 10, edges 9 and 11 fail. It reads entry i + 1 as well, which
// BuildSectionField fills up to one past the last segment.
bool ColumnInside(const PlotFrame& frame, int i) {
  const PlotWindowSettings& s = frame.settings;
  const base::Array1<float>& edge = frame.shared.sections.frame.segmentEdgeDistance;
  return edge[static_cast<size_t>(i)] >= s.xMin && edge[static_cast<size_t>(i) + 1] <= s.xMax;
}

base::Error<SectionError> OutOfRange(const OutputRecord& record, const std::string& what) {
  return {SectionError::OutOfRange,
          "The time record of day " + base::Trim(base::NumberText(record.day)) + " holds " + what +
              " beyond the run's grid. File may be corrupt.",
          "day " + base::NumberText(record.day)};
}

// Every number of the record the section uses, checked against the run's grid and the tables
// before anything is indexed with it: the branch's last segment, the top layer, and each drawn
// segment's bottom and top layer and the record positions that hold them.
base::Status<SectionError> CheckRecord(const RunHeader& run, const RecordColumns& columns, int b, int first,
                                       const OutputRecord& record, int& last) {
  // Both limits stop one short of the table sizes, because BuildSectionField also indexes segment
  // last + 1 and layer KB + 1.
  const int segments = std::min<int>(run.segmentCount, kMaxSegments - 1);
  const int layers = std::min<int>(run.layerCount, kMaxLayers - 1);
  if (b < 1 || b > run.branchCount || b > kMaxBranches) return OutOfRange(record, "a branch");
  const int own = columns.LastSegment(record, b);
  // A last segment of first - 1 is let through: the branch then has no segments in this record,
  // and the loops from first to last do nothing.
  if (own < first - 1 || own > segments) return OutOfRange(record, "a last segment");
  // last comes in as an upper bound and can only shrink, so checking the run's record and then the
  // difference record leaves the segments that both have.
  last = std::min(last, own);
  if (record.topLayer < 1 || record.topLayer > layers) return OutOfRange(record, "a top layer");
  // Tested before the loop, so that no layer number is asked for a segment whose position lies
  // beyond the record's values.
  if (2 + columns.leading + 2 * columns.segments + columns.branches + last > kRecordValues) {
    return OutOfRange(record, "positions");
  }
  for (int s = first; s <= last; ++s) {
    // A KB of 0 passes and simply yields no wet cells. top needs no lower limit here, since
    // BuildSectionField raises it to at least the record's top layer, which was checked above to
    // be 1 or more.
    const int KB = columns.BottomLayer(record, s), top = columns.TopLayer(record, s);
    if (KB < 0 || KB > layers || top > layers) return OutOfRange(record, "a layer number");
  }
  return {};
}

}  // namespace

base::Status<RecordError> ReadOutputTime(const PlotFrame& frame, int item, int64_t h, const SectionFiles& files) {
  SharedDrawData& memory = frame.shared;
  const base::Array1<RunHandle>& handles = frame.itemSlots.handles;
  if (auto read = ReadOutputRecord(handles[static_cast<size_t>(item)], h, files.run, memory.recordBits); !read) {
    return read;
  }
  // Assigned only after a successful read, so a failed one leaves the previous current record in
  // place.
  memory.currentRecord = memory.recordBits;
  if (files.difference == nullptr) return {};
  auto read = ReadOutputRecord(handles[kEditSlot], h, *files.difference, memory.differenceRecordBits);
  memory.differenceRecord = memory.differenceRecordBits;
  return read;
}

base::Status<RecordError> ReadSectionValues(const PlotFrame& frame, int item, int64_t h, const SectionFiles& files,
                                            base::CellArray1<float>& values) {
  const size_t si = static_cast<size_t>(item);
  const SlotTables& slotTables = frame.itemSlots;
  const RunHeader& run = slotTables.headers[si];
  // The header's counts are held to the table sizes; a negative count gives an empty array.
  const auto segments = static_cast<size_t>(std::clamp<int>(run.segmentCount, 0, kMaxSegments));
  const auto layers = static_cast<size_t>(std::clamp<int>(run.layerCount, 0, kMaxLayers));
  values.Resize(segments, layers);
  const int32_t p = slotTables.items[si].itemConstituentPosition;
  if (auto read = ReadArrayRecord(slotTables.handles[si], h, p, files.run, values); !read) return read;
  if (files.difference == nullptr) return {};
  // Sized like the run's array, so the two can be subtracted cell by cell: 7.5 in the run and 6.0
  // in the difference run give 1.5. If this second read fails, values still holds the run's own
  // numbers, so the caller must not use it after an error.
  base::CellArray1<float> other(segments, layers);
  if (auto read = ReadArrayRecord(slotTables.handles[kEditSlot], h, p, *files.difference, other); !read) return read;
  for (size_t l = 1; l <= layers; ++l)
    for (size_t s = 1; s <= segments; ++s) values(s, l) -= other(s, l);
  return {};
}

base::Result<SectionRange, SectionError> BuildSectionField(const PlotFrame& frame, int item,
                                                           const base::CellArray1<float>& values, bool fullDraw,
                                                           bool difference) {
  const size_t si = static_cast<size_t>(item), sw = static_cast<size_t>(frame.window);
  SharedDrawData& memory = frame.shared;
  RunHeader& run = frame.itemSlots.headers[si];
  const RecordColumns columns = ColumnsOf(run);
  const OutputRecord& record = memory.currentRecord;
  const OutputRecord* differenceRecord = difference ? &memory.differenceRecord : nullptr;
  const int b = static_cast<int>(frame.itemSlots.items[si].itemBranch);
  // Tested here because b indexes branchUpstreamSegment on the next line, before CheckRecord gets
  // to look at it.
  if (b < 1 || b > kMaxBranches) return OutOfRange(record, "a branch");
  const int first = std::max(1, run.branchUpstreamSegment[static_cast<size_t>(b)]);
  int last = kMaxSegments;
  // Both records are checked before the first write to the shared section. Any new write belongs
  // below these checks, or an error would leave a half-changed section behind.
  if (auto checked = CheckRecord(run, columns, b, first, record, last); !checked) return checked.error();
  if (differenceRecord != nullptr) {
    if (auto checked = CheckRecord(run, columns, b, first, *differenceRecord, last); !checked) return checked.error();
  }
  SectionFrameState& f = memory.sections.frame;
  CellField& cells = memory.sections.cells;
  const SectionRange range{first, last};
  if (fullDraw) f.windowLastSegment[sw] = range.last;
  const int KT = record.topLayer;
  f.columnElevations[1] = Converted(frame, record.surfaceElevation);
  for (int s = range.first; s <= range.last; ++s) {
    const size_t ss = static_cast<size_t>(s);
    f.runSurfaceElevation[ss] = Converted(frame, columns.SurfaceElevation(record, s));
    f.segmentSurfaceElevation[ss] = f.runSurfaceElevation[ss];
    // Never above the record's own top layer, so the cell number segmentTopLayer - KT + 1, from
    // which the painting starts, is at least 1.
    f.segmentTopLayer[ss] = std::max(columns.TopLayer(record, s), KT);
    if (differenceRecord == nullptr) continue;
    f.diffSurfaceElevation[ss] = Converted(frame, columns.SurfaceElevation(*differenceRecord, s));
    // A difference is shown only where both runs have water, hence the lower of the two surfaces
    // and, as layer numbers grow downward, the larger top layer. Surfaces of 101.2 and 100.4 give
    // 100.4; top layers 3 and 5 give 5.
    f.segmentSurfaceElevation[ss] = std::min(f.segmentSurfaceElevation[ss], f.diffSurfaceElevation[ss]);
    const int t = std::max(columns.TopLayer(*differenceRecord, s), differenceRecord->topLayer);
    f.segmentTopLayer[ss] = std::max(f.segmentTopLayer[ss], t);
  }
  for (int s = range.first; s <= range.last; ++s) {
    const size_t ss = static_cast<size_t>(s);
    const int KB = columns.BottomLayer(record, s);
    int count = 0;
    // k counts cells down from the record's top layer while l is the layer number in the run, so l
    // = KT + k - 1. With KT 3 and KB 7, k runs from 1 to 5; with KB less than KT the loop does not
    // run and count stays 0.
    for (int k = 1, l = KT; l <= KB; ++k, ++l) {
      const size_t sk = static_cast<size_t>(k);
      f.columnElevations[sk + 1] = run.layerDepth[static_cast<size_t>(l) + 1];
      // How far the cell's bottom lies below the segment's surface: a surface of 100 and a
      // boundary at 97.5 give 2.5. DrawSectionLines subtracts it from the surface again to get the
      // elevation back.
      const float depth = f.segmentSurfaceElevation[ss] - f.columnElevations[sk + 1];
      run.layerBoundaryElevation[sk + 1] = depth;
      // A cell outside the array that was read gets 0 instead of an index out of range.
      cells.cellValues(ss, sk) = values.InRange(s, l) ? values(ss, static_cast<size_t>(l)) : 0.0f;
      // This array and the other ones indexed by k alone are overwritten by each segment; the
      // per-segment copy of the depth is the one in cellInterfaceDepths.
      f.columnDepths[sk] = depth;
      cells.cellInterfaceDepths(ss, sk) = depth;
      f.wetLayerIndex[sk] = static_cast<int16_t>(l);
      count = k;
    }
    f.windowSurfaceElevation(sw, ss) = f.segmentSurfaceElevation[ss];
    f.windowBottomElevation(sw, ss) = run.layerDepth[static_cast<size_t>(KB) + 1];
    if (fullDraw) {
      f.prevWindowSurfaceElevation(sw, ss) = f.windowSurfaceElevation(sw, ss);
      f.prevWindowBottomElevation(sw, ss) = f.windowBottomElevation(sw, ss);
    }
    // segmentCellCount is at least 1 even for a dry segment, while segmentWetCells keeps the true
    // count. The painting and barrier loops run to the latter, so a dry segment draws nothing.
    f.segmentCellCount[ss] = static_cast<int16_t>(std::max(count, 1));
    f.segmentWetCells[ss] = static_cast<int16_t>(count);
  }
  const base::Array1<float>& E = run.segmentBoundaryDistance;
  // The entry before the first segment is set one unit of distance to its left; its index cannot
  // fall below 0 because first is at least 1. The entry after the last segment is that column's
  // right edge, which ColumnInside and the drawing loops read as i + 1.
  f.segmentEdgeDistance[static_cast<size_t>(range.first - 1)] = E[static_cast<size_t>(range.first)] - 1;
  f.segmentEdgeDistance[static_cast<size_t>(range.last) + 1] = E[static_cast<size_t>(range.last) + 1];
  for (int s = range.first; s <= range.last; ++s) f.segmentEdgeDistance[static_cast<size_t>(s)] = E[static_cast<size_t>(s)];
  return range;
}

namespace {

// The pixel rows of the parts of a section as they are painted: a part's top is the bottom of the
// part above it, and the columns of a section mostly share their layers' elevations, so a row
// worked out once is handed back for the same elevation instead of being converted again. Good
// for one frame in one scale.
class PartRows {
 public:
  explicit PartRows(const graphics::Surface& surface) : m_edges(surface.EdgesInScale()) {
    // NaN compares unequal to everything, so an entry not yet filled can never pass for a stored
    // elevation.
    for (Entry& entry : m_entries) entry.y = std::numeric_limits<float>::quiet_NaN();
  }
  graphics::Surface::Edge At(float y) {
    const uint32_t bits = std::bit_cast<uint32_t>(y);
    // Multiplying spreads the float's bits, and the top 8 of the 32-bit product give an index from
    // 0 to 255: 1.0f, with bits 0x3F800000, lands in entry 103.
    Entry& entry = m_entries[(bits * 0x9E3779B1u) >> 24];
    // Different elevations can share an entry. This comparison tells them apart and the newer one
    // replaces the older, so a collision costs another conversion but never gives a wrong row.
    if (entry.y == y) return entry.edge;
    // Handed back from the conversion, not read back from the table it was just stored in.
    const graphics::Surface::Edge edge = m_edges.Y(y);
    entry = {y, edge};
    return edge;
  }

 private:
  static constexpr size_t kEntries = 256;  // indexed by the top 8 bits of a 32-bit hash
  struct Entry {
    float y;
    graphics::Surface::Edge edge;
  };
  graphics::Surface::Edges m_edges;
  std::array<Entry, kEntries> m_entries;
};

// One box per part; the trace is kept only when given (a printed page keeps none).
void PaintParts(const PlotFrame& frame, graphics::Surface& window, const SectionRange& range, int KT, double day,
                AnimationTrace* trace) {
  const size_t sw = static_cast<size_t>(frame.window);
  const PlotWindowSettings& s = frame.settings;
  const SectionFrameState& f = frame.shared.sections.frame;
  const int n = PartsPerCell(s.verticalSmoothing);
  // When this is false no boxes are made, but the loops below still run, because the trace is
  // updated from the same parts.
  const bool paint = s.hydrographFlag != 2 && (s.colorType == 0 || s.colorType == 1);
  // Read once: the boxes written for every part could, for all the compiler knows, change them.
  const float yMin = s.yMin, yMax = s.yMax;
  const bool banded = s.colorType == 1;
  const double start = f.colorScaleStart, end = f.colorScaleEnd;
  // The whole section goes to the surface at once.
  std::vector<graphics::Surface::ColumnBox> boxes;
  struct Column {
    graphics::Surface::Edge left, right;
    size_t first;
  };
  std::vector<Column> columns;
  // Sized once: the section's parts are a few megabytes, which growing by steps would copy over and over.
  size_t parts = 0;
  for (int i = range.first; i <= range.last; ++i) {
    const size_t si = static_cast<size_t>(i);
    // The number of cells the painting loop visits: 5 wet cells with the segment's top layer 4 and
    // KT 3 give k = 2 to 5, so 4. The floor of 0 keeps a negative difference from becoming a huge
    // unsigned size. Columns outside the plot are counted too, which only makes the reservation
    // larger.
    parts += static_cast<size_t>(std::max(0, f.segmentWetCells[si] - (f.segmentTopLayer[si] - KT)));
  }
  boxes.reserve(parts * static_cast<size_t>(n));
  PartRows rows(window);
  std::vector<CellPart> cellParts(static_cast<size_t>(n));
  for (int i = range.first; i <= range.last; ++i) {
    if (!ColumnInside(frame, i)) continue;
    const size_t si = static_cast<size_t>(i);
    const float left = f.segmentEdgeDistance[si], right = f.segmentEdgeDistance[si + 1];
    // Every part of the column shares its x edges: they are turned into pixels once.
    const graphics::Surface::Edge x1 = window.EdgeX(left), x2 = window.EdgeX(right);
    // The column remembers the index of its first box; the spans over the boxes are made once the
    // vector is complete and can no longer move.
    columns.push_back({x1, x2, boxes.size()});
    if (trace != nullptr) {
      trace->animationTraceFirst[sw] = range.first;
      trace->animationTraceLast[sw] = range.last;
      trace->animationTraceLocation(si, sw) = left;
    }
    // The column's extreme is kept here while its parts are painted and stored once.
    double extreme = trace != nullptr ? trace->animationTraceValue(si, sw) : 0;
    bool extremeMet = false;
    const float surface = f.windowSurfaceElevation(sw, si);
    for (int k = f.segmentTopLayer[si] - KT + 1; k <= f.segmentWetCells[si]; ++k) {
      SubdivideCell(frame, i, k, surface, KT, cellParts);
      for (const CellPart& part : cellParts) {
        // Magnitudes are compared but the sign is kept: after 3, a value of -4 takes over. The
        // search starts from the extreme already stored for the column, so it builds up over the
        // frames. It comes before the test against the y range, so parts above or below the plot
        // count as well.
        if (trace != nullptr && std::fabs(part.value) > std::fabs(extreme)) {
          extreme = part.value;
          extremeMet = true;
        }
        // A part with either edge outside the y range is skipped whole, not clipped: with yMin 50,
        // a part from 50.2 down to 49.8 is not painted.
        if (!paint || part.top < yMin || part.top > yMax || part.bottom < yMin || part.bottom > yMax) continue;
        int number = 0;
        if (banded) {
          int16_t band = 0;
          BandColorForValue(part.value, s, band);
          number = band;
        } else {
          number = ColorIndexForValue(part.value, start, end, frame.colorScale);
        }
        boxes.push_back({rows.At(part.top), rows.At(part.bottom), SectionColor(frame, s.colorType, number)});
      }
    }
    // Stored only when a larger magnitude was met, so an equal value in a later frame leaves the
    // day on which the extreme was first reached.
    if (extremeMet) {
      trace->animationTraceValue(si, sw) = extreme;
      trace->animationTraceTime(si, sw) = day;
    }
  }
  std::vector<graphics::Surface::BoxColumn> filled;
  filled.reserve(columns.size());
  for (size_t c = 0; c < columns.size(); ++c) {
    // A column's boxes end where the next column's begin, and the last column's at the end of the
    // vector. A column without painted parts gets an empty span.
    const size_t end = c + 1 < columns.size() ? columns[c + 1].first : boxes.size();
    filled.push_back({columns[c].left, columns[c].right, std::span(boxes).subspan(columns[c].first, end - columns[c].first)});
  }
  window.FillColumns(filled);
}

}  // namespace

void PaintSectionCells(const PlotFrame& frame, graphics::Surface& window, const SectionRange& range, int KT, double day) {
  PaintParts(frame, window, range, KT, day, &frame.shared.sections.trace);
}

void PrintSectionParts(const PlotFrame& frame, graphics::Surface& printer, const SectionRange& range, int KT) {
  // The day is used only to stamp trace entries, so without a trace 0 will do.
  PaintParts(frame, printer, range, KT, 0, nullptr);
}

void DrawDifferenceSurfaces(const PlotFrame& frame, graphics::Surface& surface, const SectionRange& range, bool difference) {
  // The second surface is filled by BuildSectionField only for a difference, so this flag must
  // match the one given to that build.
  if (!difference) return;
  const SectionFrameState& f = frame.shared.sections.frame;
  const graphics::Color black = graphics::PaletteColor(0);
  for (int i = range.first; i <= range.last; ++i) {
    if (!ColumnInside(frame, i)) continue;
    const size_t si = static_cast<size_t>(i);
    const float left = f.segmentEdgeDistance[si], right = f.segmentEdgeDistance[si + 1];
    surface.Line(left, f.runSurfaceElevation[si], right, f.runSurfaceElevation[si], black);
    surface.Line(left, f.diffSurfaceElevation[si], right, f.diffSurfaceElevation[si], black);
  }
}

void DrawSectionLines(const PlotFrame& frame, graphics::Surface& window, int item, const SectionRange& range, int KT,
                      bool difference) {
  const PlotWindowSettings& s = frame.settings;
  const RunHeader& run = frame.itemSlots.headers[static_cast<size_t>(item)];
  const SectionFrameState& f = frame.shared.sections.frame;
  const CellField& cells = frame.shared.sections.cells;
  const size_t sw = static_cast<size_t>(frame.window);
  const graphics::Color black = graphics::PaletteColor(0);
  DrawDifferenceSurfaces(frame, window, range, difference);
  for (int i = range.first; i <= range.last; ++i) {
    if (!ColumnInside(frame, i)) continue;
    const size_t si = static_cast<size_t>(i);
    const float left = f.segmentEdgeDistance[si];
    // Each barrier on the segment is drawn by its own walk down the column, so several may stand
    // on the same face.
    for (int b = 1; b <= std::min<int>(run.barrierCount, kMaxBarriers); ++b) {
      const size_t sb = static_cast<size_t>(b);
      if (run.barrierSegment[sb] != i) continue;
      float top = f.windowSurfaceElevation(sw, si);
      for (int k = f.segmentTopLayer[si] - KT + 1; k <= f.segmentWetCells[si]; ++k) {
        const float bottom = f.windowSurfaceElevation(sw, si) - cells.cellInterfaceDepths(si, static_cast<size_t>(std::max(k, 0)));
        // Turns the cell number back into the run's layer number, in which the barrier's limits
        // are given: with KT 3, a barrier from layer 4 to 6 is drawn beside cells 2 to 4.
        const int layer = KT + k - 1;
        if (top >= s.yMin && top <= s.yMax && bottom >= s.yMin && bottom <= s.yMax &&
            run.barrierTopLayer[sb] <= layer && layer <= run.barrierBottomLayer[sb]) {
          // The width goes back to 1 after each piece, so that later lines on the window are not
          // drawn thick.
          window.SetDrawWidth(3);
          window.Line(left, top, left, bottom, black);
          window.SetDrawWidth(1);
        }
        // Moved down even when the cell was not drawn, so the next piece starts at its own cell's
        // top.
        top = bottom;
      }
    }
  }
}

}  // namespace vesk
