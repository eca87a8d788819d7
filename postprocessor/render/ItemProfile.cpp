/*
 * Turns one output time at one segment into profile points. ReadProfileRun comes first, as the
 * other functions work from the slot's header; ItemProfileSegment gives the segment for
 * ReadItemProfile, and KeepProfilePoints copies the points to the store. ReadItemProfile also
 * changes shared state: the current record, the segment's surface and top layer, and in a riverine
 * run the header's layer boundaries.
 */
#include "postprocessor/render/ItemProfile.h"

#include <algorithm>
#include <cmath>

#include "platform/base/CellArray1.h"
#include "postprocessor/runfiles/RecordColumns.h"

namespace vesk {

namespace {

// A foot is 0.3048 m, so dividing metres by this gives feet: 3.048 becomes 10.
constexpr double kFeetPerMetre = 0.3048;

// A riverine run's layers follow its channel bottom: their boundaries at this segment, from the
// bottom boundary up to the top layer, in the slope's vertical measure.
void RebuildRiverineLayers(RunHeader& run, int seg, int top) {
  const size_t ss = static_cast<size_t>(seg);
  const int layers = std::clamp<int>(run.layerCount, 1, kMaxLayers);
  // The value is a slope per thousand: 1000 would give 45 degrees, and each thickness would count
  // 0.707 of itself.
  const double angle = std::atan(run.riverSegmentValue[ss] / 1000.0);
  double z = run.riverSegmentElevation[ss];
  run.layerDepth[static_cast<size_t>(layers)] = static_cast<float>(z);
  // Boundary k is the top of layer k and k + 1 its bottom, so the sum runs upward from the last
  // one. It is kept in double and rounded only when stored.
  for (int k = layers - 1; k >= top; --k) {
    z += run.riverLayerThickness[static_cast<size_t>(k)] * std::cos(angle);
    run.layerDepth[static_cast<size_t>(k)] = static_cast<float>(z);
  }
}

}  // namespace

double OutputIntervalDays(const RunHeader& run) {
  return run.runTimes[kIntervalDaysColumn] + run.runTimes[kIntervalHoursColumn] / 24;
}

int ItemProfileSegment(const SlotTables& tables, int item) {
  const size_t si = static_cast<size_t>(item);
  const PortfolioItem& it = tables.items[si];
  const RunHeader& run = tables.headers[si];
  const int b = std::clamp(static_cast<int>(it.itemBranch), 1, kMaxBranches);
  // The place in the branch counts from 1: a branch starting at segment 12 and place 3 give
  // segment 14.
  return run.branchUpstreamSegment[static_cast<size_t>(b)] + static_cast<int>(it.itemPlotOptions[3].Number()) - 1;
}

base::Status<PlotFileError> ReadProfileRun(const PlotFrame& frame, int item, const std::string& path) {
  const SlotTables& tables = frame.itemSlots;
  auto read = ReadSlotHeader(tables, path, item, frame.autoConvert);
  if (!read) return read;
  const size_t si = static_cast<size_t>(item);
  PlotOption& day = tables.items[si].itemPlotOptions[2];
  const RunHeader& run = tables.headers[si];
  const double first = run.runTimes[kFirstDayColumn];
  // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
  // does not allow. In a run from day 10 to 50, day 70 becomes 50.
  const double moved = std::clamp(day.Number(), first, std::max(first, run.runTimes[kEndDayColumn]));
  if (moved != day.Number()) day = moved;
  return read;
}

std::vector<ProfilePoint> ReadItemProfile(const PlotFrame& frame, int item, int64_t t, int seg, const BigFile& file) {
  const size_t si = static_cast<size_t>(item);
  SharedDrawData& memory = frame.shared;
  const PortfolioItem& it = frame.itemSlots.items[si];
  RunHeader& run = frame.itemSlots.headers[si];
  const RunHandle& handle = frame.itemSlots.handles[si];
  const int segments = std::clamp<int>(run.segmentCount, 0, kMaxSegments);
  const int layers = std::clamp<int>(run.layerCount, 0, kMaxLayers);
  std::vector<ProfilePoint> points;
  if (t < 1 || seg < 1 || seg > segments || layers < 1) return points;
  if (!ReadOutputRecord(handle, t, file, memory.recordBits)) return points;
  // Copied only after a successful read, so a failed one leaves the previous current record in
  // place.
  memory.currentRecord = memory.recordBits;
  const OutputRecord& record = memory.currentRecord;
  base::CellArray1<float> cells(static_cast<size_t>(segments), static_cast<size_t>(layers));
  if (!ReadArrayRecord(handle, t, it.itemConstituentPosition, file, cells)) return points;

  const RecordColumns columns = ColumnsOf(run);
  const size_t ss = static_cast<size_t>(seg);
  float surface = columns.SurfaceElevation(record, seg);
  if (frame.autoConvert) surface = static_cast<float>(surface / kFeetPerMetre);
  SectionFrameState& section = memory.sections.frame;
  section.segmentSurfaceElevation[ss] = surface;
  // Layer numbers grow downward, so the larger of the two is the lower top layer.
  section.segmentTopLayer[ss] = std::max(columns.TopLayer(record, seg), record.topLayer);
  const int b = std::clamp(static_cast<int>(it.itemBranch), 1, kMaxBranches);
  // The surface and top layer are already stored at this point, although no points are returned.
  if (seg > columns.LastSegment(record, b)) return points;
  // Layers outside the run, as a damaged record may name, are held to the ones whose boundaries
  // the layer table has.
  const int top = std::clamp<int>(section.segmentTopLayer[ss], 1, layers);
  // The loop reads the boundary below each layer, so the bottom layer stays one short of the
  // table's limit.
  const int bottom = std::clamp(columns.BottomLayer(record, seg), 1, std::min(layers, kMaxLayers - 1));
  // This overwrites boundaries in the slot's header, so they hold for this segment only and must
  // be rebuilt before another is read.
  if (it.itemFileVariant == kVariantRiverine) RebuildRiverineLayers(run, seg, top);

  auto cell = [&](int k) { return cells(ss, static_cast<size_t>(k)); };
  auto boundary = [&](int k) { return run.layerDepth[static_cast<size_t>(k)]; };
  points.reserve(static_cast<size_t>(std::max(0, bottom - top)) + 3);
  // With surface 100, top layer 2, bottom layer 3 and boundaries 98 and 95 below them, the points
  // lie at 100, 99, 96.5 and 95. The surface repeats the top layer's value and the last point the
  // bottom layer's.
  points.push_back({cell(top), surface});
  float upper = surface;
  for (int k = top; k <= bottom; ++k) {
    const float lower = boundary(k + 1);
    points.push_back({cell(k), (upper + lower) / 2});
    upper = lower;
  }
  points.push_back({cell(bottom), boundary(bottom + 1)});
  return points;
}

void KeepProfilePoints(ProfilePoints& store, const std::vector<ProfilePoint>& points) {
  // The store counts from 1 and has a fixed capacity; points beyond it, the deepest ones, are
  // dropped.
  const size_t n = std::min(points.size(), static_cast<size_t>(kProfilePointCapacity));
  for (size_t j = 0; j < n; ++j) {
    store.profilePointValue[j + 1] = points[j].value;
    store.profilePointElevation[j + 1] = points[j].elevation;
  }
  store.profilePointCount = static_cast<int16_t>(n);
}

}  // namespace vesk
