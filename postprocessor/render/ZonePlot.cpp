/*
 * Plots sums over the cells of one branch stretch against the output times in the window's range.
 * DrawZonePlot prepares the side file and the slot, then DrawZoneItem walks the output times: it
 * reads the time record, lets ZoneFields load the cell records, has SumStretch add them up and
 * joins the result to the previous one with a line. The time record must be read before
 * SumStretch, which takes the segment and layer limits from it. The walk overwrites the frame's
 * shared current record and the surface elevations and top layers of the shared section frame.
 */
#include "postprocessor/render/ZonePlot.h"

#include <algorithm>
#include <array>
#include <vector>

#include "postprocessor/draw/ZoneCriteria.h"
#include "postprocessor/draw/PlotWindowTarget.h"
#include "postprocessor/render/WindowSideFile.h"
#include "postprocessor/runfiles/BlockQuantities.h"
#include "postprocessor/runfiles/DayLookup.h"
#include "postprocessor/runfiles/ItemSlots.h"
#include "postprocessor/runfiles/RecordColumns.h"

namespace vesk {

namespace {

// Used as a divisor, so it turns metres into feet: 30.48 / 0.3048 = 100.
constexpr double kFeetPerMetre = 0.3048;
constexpr int kRefreshEvery = 30;
// Stands for an average with no weight behind it. The number is exact in a float, so comparing
// with == is reliable.
constexpr float kEmptyZone = -9999;
constexpr int kZoneColor = 12;  // light red

// SumStretch fills either the two volumes or the average, according to the mode, and leaves the
// rest at these defaults.
struct ZoneSums {
  float total = 0, zone = 0;     // Zone Volume
  float average = kEmptyZone;    // Avg. Const.
};

// The cell records one output time needs, each zero where the file ends before it.
class ZoneFields {
 public:
  ZoneFields(const PlotWindowSettings& s, const RunHeader& run, const PortfolioItem& it, ZonePlotMode mode)
      : m_mode(mode), m_position(it.itemConstituentPosition) {
    m_segments = static_cast<size_t>(std::clamp<int>(run.segmentCount, 0, kMaxSegments));
    m_layers = static_cast<size_t>(std::clamp<int>(run.layerCount, 0, kMaxLayers));
    const double count = run.runTimes[kConstituentCountColumn];
    // The weights come from the cell record whose position equals the constituent count: with 5
    // constituents, record 5.
    m_weightPosition = static_cast<int32_t>(std::clamp<double>(count, 0, kMaxConstituents));
    // Where each criterion's constituent lies in the block, found once for the whole plot; a code
    // the run lacks keeps its field at 0.
    const std::vector<int16_t> codes = BlockQuantityCodes(run, it.itemFileVariant);
    criteria = ZoneCriteriaOf(s);
    for (size_t c = 0; c < criteria.size(); ++c) {
      m_criterionPosition[c] = criteria[c].code != 0 ? BlockPositionOf(codes, criteria[c].code) : 0;
    }
  }

  // Each array is cleared first because a short read leaves undelivered cells as they were, and
  // they would keep the previous output time's values. That is also why the read results can be
  // dropped.
  void Read(const RunHandle& handle, int64_t r, const BigFile& file) {
    Zeroed(values);
    (void)ReadArrayRecord(handle, r, m_position, file, values);
    if (m_mode == ZonePlotMode::AverageConstituent) {
      Zeroed(weights);
      (void)ReadArrayRecord(handle, r, m_weightPosition, file, weights);
    }
    for (size_t c = 0; c < criteria.size(); ++c) {
      Zeroed(fields[c]);
      if (m_criterionPosition[c] != 0) (void)ReadArrayRecord(handle, r, m_criterionPosition[c], file, fields[c]);
    }
  }

  // Code 0 marks a criterion not in use; the others must all hold. With none in use every cell is
  // in the zone, and a criterion whose code the run lacks is tested against 0.
  bool InZone(size_t s, size_t k) const {
    for (size_t c = 0; c < criteria.size(); ++c) {
      if (criteria[c].code != 0 && !criteria[c].Holds(fields[c](s, k))) return false;
    }
    return true;
  }

  std::array<ZoneCriterion, 3> criteria;
  base::CellArray1<float> values, weights;
  std::array<base::CellArray1<float>, 3> fields;

 private:
  void Zeroed(base::CellArray1<float>& cells) const { cells.Resize(m_segments, m_layers, 0.0f); }

  ZonePlotMode m_mode;
  int32_t m_position, m_weightPosition = 0;
  std::array<int32_t, 3> m_criterionPosition{};
  size_t m_segments = 0, m_layers = 0;
};

// The sums over the stretch of branch b in the record just read; false when the record cannot
// hold a position the stretch needs, which ends the plot as the end of the file does.
bool SumStretch(const PlotFrame& frame, const RunHeader& run, const OutputRecord& record, int b,
                const ZoneFields& fields, ZonePlotMode mode, ZoneSums& sums) {
  const PlotWindowSettings& s = frame.settings;
  const RecordColumns columns = ColumnsOf(run);
  if (b < 1 || b > run.branchCount || !run.branchUpstreamSegment.InRange(b)) return false;
  const int segments = std::clamp<int>(run.segmentCount, 0, kMaxSegments);
  const int layers = std::clamp<int>(run.layerCount, 0, kMaxLayers);
  int first = run.branchUpstreamSegment[static_cast<size_t>(b)];
  int last = columns.LastSegment(record, b);
  // A positive zoneDownstreamSegment replaces the first segment, while zoneUpstreamSegment can
  // only shorten the end. For a branch of segments 2 to 20, the settings 5 and 12 give 5 to 12,
  // and 5 and 30 give 5 to 20.
  if (s.zoneDownstreamSegment > 0) {
    first = static_cast<int>(s.zoneDownstreamSegment);
    if (last > s.zoneUpstreamSegment) last = static_cast<int>(s.zoneUpstreamSegment);
  }
  // Limits from the portfolio or the record are kept within the grid.
  first = std::max(first, 1);
  last = std::min(last, segments);
  // One test for the last segment covers the stretch, since the position grows with the segment.
  // An empty stretch needs no position and passes with empty sums.
  if (last >= first && 2 + columns.leading + 2 * segments + columns.branches + last > kRecordValues) return false;
  SectionFrameState& f = frame.shared.sections.frame;
  float weightSum = 0, weightedSum = 0;
  sums = ZoneSums{};
  for (int seg = first; seg <= last; ++seg) {
    const size_t ss = static_cast<size_t>(seg);
    float surface = columns.SurfaceElevation(record, seg);
    if (frame.autoConvert) surface = static_cast<float>(surface / kFeetPerMetre);
    f.segmentSurfaceElevation[ss] = surface;
    // The larger layer number wins: a column top of 3 under a record top of 5 starts the sum at
    // layer 5.
    const int top = std::max(columns.TopLayer(record, seg), record.topLayer);
    f.segmentTopLayer[ss] = top;
    const int bottom = std::min(columns.BottomLayer(record, seg), layers);
    // Both ends are held within 1 to layers, so damaged limits in the record cannot index outside
    // the cell arrays.
    for (int k = std::max(top, 1); k <= bottom; ++k) {
      const size_t sk = static_cast<size_t>(k);
      const float value = fields.values(ss, sk);
      if (mode == ZonePlotMode::ZoneVolume) sums.total += value;
      if (!fields.InZone(ss, sk)) continue;
      if (mode == ZonePlotMode::ZoneVolume) {
        sums.zone += value;
      } else {
        const float weight = fields.weights(ss, sk);
        weightSum += weight;
        weightedSum += value * weight;
      }
    }
  }
  // Values 2 and 4 with weights 1 and 3 give (2 + 12) / 4 = 3.5. A zero weight sum, as when no
  // cell is in the zone, gives the marker instead of a division by zero.
  if (mode == ZonePlotMode::AverageConstituent) sums.average = weightSum != 0 ? weightedSum / weightSum : kEmptyZone;
  return true;
}

void DrawZoneItem(const RenderArea& area, const FrameItem& item, ZonePlotMode mode, PlotSideFileWriter& tmpFile) {
  const PortfolioItem& it = item.item;
  const RunHeader& run = item.header;
  const RunHandle& handle = item.handle;
  const PlotWindowSettings& s = area.frame.settings;
  graphics::Surface& device = area.surface;
  PlotWindowTarget* form = area.device == 0 ? area.frame.form : nullptr;
  OpenedBigFile opened = OpenBigFile(it.itemFolder + it.itemRunName + ".w2p");
  if (!opened.file.IsOpen()) return;

  ZoneFields fields(s, run, it, mode);
  const double interval = run.runTimes[kIntervalDaysColumn] + run.runTimes[kIntervalHoursColumn] / 24;
  const float step = static_cast<float>(interval);
  const float lastDay = static_cast<float>(run.runTimes[kEndDayColumn]);
  float previousDay = static_cast<float>(run.runTimes[kFirstDayColumn]);
  const int b = static_cast<int>(it.itemBranch);
  OutputRecord& record = area.frame.shared.currentRecord;
  ZoneSums previous;
  float previousX = 0;
  int drawn = 0;
  // Starts at the first output not before the left end of the axis: with first day 1, interval 0.5
  // and xMin 2.2 that is output 4, day 2.5.
  for (int64_t r = FirstOutputAtOrAfter(run.runTimes[kFirstDayColumn], interval, s.xMin);; ++r) {
    if (TimeRecordOffset(handle, r) >= opened.size || area.frame.StopRequested()) break;
    if (!ReadOutputRecord(handle, r, opened.file, record)) break;
    // Days may repeat but not fall; a smaller day ends the plot, so no line runs backwards.
    if (record.day < previousDay) break;
    previousDay = record.day;
    fields.Read(handle, r, opened.file);
    ZoneSums sums;
    if (!SumStretch(area.frame, run, record, b, fields, mode, sums)) break;
    // The increment must stay ahead of the form test: without a form the count would otherwise
    // stay 0, and the first-point test below would never hold. Progress shows at outputs 1, 31, 61
    // and so on.
    if (drawn++ % kRefreshEvery == 0 && form != nullptr) {
      form->ShowProgress();
    }
    const float day = record.day;
    // The first point, and the first after a gap, starts from itself, so no line comes in from day
    // 0 or from the marker value.
    if (drawn == 1 || (mode == ZonePlotMode::AverageConstituent && previous.average == kEmptyZone)) {
      previous = sums;
      previousX = day;
    }
    if (mode == ZonePlotMode::ZoneVolume) {
      device.Line(previousX, previous.total, day, sums.total, graphics::PaletteColor(0));
      // The zone goes over the total in double width, and the width is set back to 1 so that later
      // lines on the surface stay thin.
      device.SetDrawWidth(2);
      device.Line(previousX, previous.zone, day, sums.zone, graphics::PaletteColor(kZoneColor));
      device.SetDrawWidth(1);
      tmpFile.Point({day, sums.zone, sums.total});
    } else {
      // A gap draws nothing, but its marker still goes to the side file, which thus keeps a row
      // for this output time.
      if (sums.average != kEmptyZone) device.Line(previousX, previous.average, day, sums.average, graphics::PaletteColor(0));
      tmpFile.Point({day, sums.average});
    }
    previous = sums;
    previousX = day;
    // The next day is estimated from the day just read, so the walk stops without reading a record
    // beyond the run's end day or the axis.
    const float next = day + step;
    if (!(next <= lastDay && next <= s.xMax)) break;
  }
}

}  // namespace

RenderResult DrawZonePlot(const RenderArea& area, ZonePlotMode mode) {
  const int w = area.window;
  if (w < 1 || w > kPlotWindows) return {};
  PlotSideFileWriter tmpFile;
  RenderResult result;
  // Done before the returns below, so a window with nothing to draw does not keep the side file of
  // an earlier plot.
  OpenWindowSideFile(tmpFile, area.frame, result);
  if (area.frame.form != nullptr) area.frame.form->SetMenuVisible("cmddata", true);
  // Only the window's first item is drawn.
  const FrameItem* first = area.frame.FirstItem();
  if (first == nullptr) return result;
  const PortfolioItem& it = first->item;
  if (it.itemModelType != kPlotFileRun) return result;
  if (auto read = ReadSlotHeader(area.frame.itemSlots, it.itemFolder + it.itemRunName + ".w2p", first->slot,
                                 area.frame.autoConvert);
      !read) {
    result.messages.push_back(read.error().message);
    return result;
  }
  area.surface.SetForeColor(graphics::PaletteColor(0));
  DrawZoneItem(area, *first, mode, tmpFile);
  return result;
}

RenderResult DrawZoneVolumePlot(const RenderArea& area) { return DrawZonePlot(area, ZonePlotMode::ZoneVolume); }
RenderResult DrawAvgConstPlot(const RenderArea& area) { return DrawZonePlot(area, ZonePlotMode::AverageConstituent); }

}  // namespace vesk
