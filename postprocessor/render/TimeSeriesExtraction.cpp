/*
 * Reads a constituent's value at one segment and depth over time from a run file and appends it,
 * point by point, to the curve store. RegisterCompanions finds later items that draw on the same
 * file and constituent, so that ReadSeries can fill their curves in the same pass as the main one.
 * For each record, SeriesPass first locates every curve's column, then reads the cell layers they
 * need together, then interpolates each value; that order matters, as each step uses the result of
 * the one before. A key stored beside each curve tells what it was read from and is cleared when
 * the curve is left incomplete by a stop or a full store.
 */
#include "postprocessor/render/TimeSeriesExtraction.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/base/Numbers.h"
#include "postprocessor/runfiles/DayLookup.h"
#include "postprocessor/runfiles/RecordColumns.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

namespace {

// Metres in one foot; an elevation of 30.48 divided by it becomes 100.
constexpr double kFeetPerMetre = 0.3048;

// The time record of one output time as one curve sees it.
struct ColumnState {
  bool readable = false;  // the record holds every position the curve needs
  bool beyondBranch = false;
  float surface = 0;
  int top = 0, bottom = 0;
};

class SeriesPass {
 public:
  SeriesPass(const PlotFrame& frame, const FrameItem& item)
      : m_item(item.item),
        m_run(frame.itemSlots.headers[static_cast<size_t>(item.slot)]),
        m_sectionFrame(frame.shared.sections.frame),
        m_autoConvert(frame.autoConvert) {
    m_columns = ColumnsOf(m_run);
    m_segments = std::clamp<int>(m_run.segmentCount, 0, kMaxSegments);
    m_layers = std::clamp<int>(m_run.layerCount, 0, kMaxLayers);
    m_elevation = m_item.itemConstituent == kElevationCode;
    // A curve of the water surface takes its value from the time record alone, so it needs no cell
    // array.
    if (!m_elevation) m_cells.Resize(static_cast<size_t>(m_segments), static_cast<size_t>(m_layers));
  }

  // Where a curve stands in the record; the record's top and bottom layers are kept within the grid
  // and its layer table.
  ColumnState Column(const OutputRecord& record, const SeriesCurve& curve) const {
    ColumnState c;
    const int s = curve.segment, b = curve.branch;
    // The position has to lie within the record's values: with 10 leading values, 50 segments and
    // 3 branches, segment 7 gives 2 + 10 + 100 + 3 + 7 = 122.
    const int topPosition = 2 + m_columns.leading + 2 * m_columns.segments + m_columns.branches + s;
    if (s < 1 || s > m_segments || b < 1 || b > m_columns.branches || topPosition > kRecordValues ||
        m_columns.branches + s > kRecordValues) {
      // The state goes back with readable still false, which makes ReadSeries end this curve.
      return c;
    }
    c.readable = true;
    c.surface = m_columns.SurfaceElevation(record, s);
    if (m_autoConvert) c.surface = static_cast<float>(c.surface / kFeetPerMetre);
    // Stops one short of the layer table's size, since the profile also reads the face below the
    // bottom layer.
    const int deepest = std::max(1, std::min(m_layers, kMaxLayers - 1));
    c.top = std::clamp(std::max(m_columns.TopLayer(record, s), record.topLayer), 1, deepest);
    c.bottom = std::min(m_columns.BottomLayer(record, s), deepest);
    // Tested against each record's own last segment, so a curve can miss values for a while and
    // then go on.
    c.beyondBranch = s > m_columns.LastSegment(record, b);
    return c;
  }

  // The layers of the cell record that the curves need, read once for all of them.
  void ReadCells(const RunHandle& handle, int64_t r, const BigFile& file, const std::vector<ColumnState>& columns) {
    if (m_elevation) return;
    // Starts as an empty range that each usable column widens: layers 4 to 9 and 6 to 12 together
    // give 4 to 12. When no column widens it, nothing is read.
    int first = m_layers + 1, last = 0;
    for (const ColumnState& c : columns) {
      if (!c.readable || c.beyondBranch) continue;
      first = std::min(first, c.top);
      // The top layer is counted here as well because the profile reads its cell even when the
      // bottom layer lies above it.
      last = std::max({last, c.top, c.bottom});
    }
    if (last < first) return;
    // A record cut short by the end of the file keeps the cells it could not deliver.
    (void)ReadArrayLayers(handle, r, m_item.itemConstituentPosition, file, first, last, m_cells);
  }

  // The curve's value in the record read last, or kMissingValue.
  float Value(const ColumnState& c, const SeriesCurve& curve) {
    // Besides returning the value, this leaves the segment's surface and top layer in the shared
    // section state.
    SectionFrameState& f = m_sectionFrame;
    const size_t s = static_cast<size_t>(curve.segment);
    f.segmentSurfaceElevation[s] = c.surface;
    f.segmentTopLayer[s] = c.top;
    if (m_elevation) return c.surface;
    if (c.beyondBranch) return kMissingValue;
    RunHeader& run = m_run;
    if (m_item.itemFileVariant == kVariantRiverine && m_layers >= 1) {
      // The layer tops of a sloping river segment, from its bed up.
      const double slope = std::cos(std::atan(run.riverSegmentValue[s] / 1000.0));
      // Starts at the bed and adds each layer's thickness times the cosine of the slope angle. The
      // table is shared by all segments, so it has to be refilled for each curve just before its
      // profile is built.
      run.layerDepth[static_cast<size_t>(m_layers)] = run.riverSegmentElevation[s];
      for (int k = m_layers - 1; k >= c.top; --k) {
        run.layerDepth[static_cast<size_t>(k)] = static_cast<float>(
            run.layerDepth[static_cast<size_t>(k) + 1] + run.riverLayerThickness[static_cast<size_t>(k)] * slope);
      }
    }
    BuildColumnProfile(c.surface, c.top, c.bottom, run.layerDepth, m_cells, curve.segment, m_profile);
    return ProfileValueAt(m_profile, TargetElevation(c.surface, curve.depthOption));
  }

 private:
  const PortfolioItem& m_item;
  // The riverine read writes the layer tops of each segment into the run's header.
  RunHeader& m_run;
  SectionFrameState& m_sectionFrame;
  bool m_autoConvert;
  RecordColumns m_columns;
  int m_segments = 0, m_layers = 0;
  bool m_elevation = false;
  base::CellArray1<float> m_cells;
  std::vector<ColumnPoint> m_profile;
};

// Gives a reference, so callers set or clear the stored key through it.
std::string& KeyOf(const PlotFrame& frame, int legendItem) {
  return frame.shared.curves.curveSourceKey[static_cast<size_t>(frame.window)][static_cast<size_t>(legendItem)];
}

}  // namespace

// Points run from the surface down. The surface repeats the top layer's value and the bottom face
// repeats the value of the point before it, so a target near either end still has two points
// around it. The caller's vector is emptied first and can be reused from record to record.
void BuildColumnProfile(float surface, int topLayer, int bottomLayer, const base::Array1<float>& layerDepth,
                        const base::CellArray1<float>& cells, int segment, std::vector<ColumnPoint>& profile) {
  const size_t s = static_cast<size_t>(segment);
  profile.clear();
  profile.push_back({surface, cells(s, static_cast<size_t>(topLayer))});
  for (int k = topLayer; k <= bottomLayer; ++k) {
    const float z = (profile.back().elevation + layerDepth[static_cast<size_t>(k) + 1]) / 2;
    profile.push_back({z, cells(s, static_cast<size_t>(k))});
  }
  profile.push_back({layerDepth[static_cast<size_t>(bottomLayer) + 1], profile.back().value});
}

// Interpolates linearly between the two points around the target: with 10 at elevation 100 and 8
// at 98, a target of 99.5 gives 9.5. A target above the surface, or at or below the last point,
// gives kMissingValue. Because the lower bound is strict, the two elevations differ and the
// division is never by zero.
float ProfileValueAt(const std::vector<ColumnPoint>& profile, double target) {
  for (size_t j = 0; j + 1 < profile.size(); ++j) {
    const ColumnPoint& upper = profile[j];
    const ColumnPoint& lower = profile[j + 1];
    if (upper.elevation >= target && target > lower.elevation) {
      return static_cast<float>(upper.value + (lower.value - upper.value) * (target - upper.elevation) /
                                                  (lower.elevation - upper.elevation));
    }
  }
  return kMissingValue;
}

// An option of 0 or less is an offset from the moving water surface: -2 under a surface of 100
// gives 98. A positive one is a fixed elevation with 5000 added: 5098 also gives 98.
double TargetElevation(float surface, double depthOption) {
  return depthOption <= 0 ? surface + depthOption : depthOption - 5000;
}

// A branch outside the table gives 0, which SeriesPass::Column turns down as a segment. Otherwise
// positions count from 1: branch start 20 and position 3 give segment 22.
int ItemSegment(const RunHeader& run, const PortfolioItem& it) {
  const long long b = static_cast<long long>(it.itemBranch);
  if (!run.branchUpstreamSegment.InRange(b) || b < 1) return 0;
  return static_cast<int>(it.itemPlotOptions[3].Number()) + run.branchUpstreamSegment[static_cast<size_t>(b)] - 1;
}

// Joins what decides a curve's points, including the X limits, between which the records are read,
// and the file's modification time, so a run file written again yields another key.
std::string CurveSourceKey(const PlotFrame& frame, const PortfolioItem& it, const std::string& path) {
  const PlotWindowSettings& s = frame.settings;
  std::error_code error;
  // The overload with an error code does not throw for a file that cannot be queried; the stamp is
  // then 0.
  const auto modified = std::filesystem::last_write_time(path, error);
  const long long stamp = error ? 0 : static_cast<long long>(modified.time_since_epoch().count());
  // A separator no number text holds, so that two different lists never join to one key.
  const std::string parts[] = {path,
                               std::to_string(stamp),
                               base::NumberTextSingle(s.xMin),
                               base::NumberTextSingle(s.xMax),
                               base::NumberText(it.itemPlotOptions[3].Number()),
                               base::NumberText(it.itemConstituent),
                               base::NumberText(it.itemPlotOptions[2].Number()),
                               base::NumberText(frame.siUnits ? 1 : 0),
                               base::NumberText(it.itemBranch)};
  std::string key;
  for (const std::string& part : parts) key += part + '|';
  return key;
}

std::vector<SeriesCurve> RegisterCompanions(const PlotFrame& frame, const FrameItem& main, int legendItem,
                                            const std::string& path) {
  std::vector<SeriesCurve> companions;
  int n = legendItem;
  for (const FrameItem& later : frame.items) {
    if (later.slot <= main.slot) continue;
    // Counts every later item, matching or not, so legend numbers follow the item order: from
    // legend item 1, a later item of another run takes 2 and a matching one after it gets 3.
    if (++n > kLegendCurves) break;
    const PortfolioItem& it = later.item;
    // Companions must share the constituent and the run, because one cell record per output time
    // serves all curves.
    if (it.itemConstituent != main.item.itemConstituent || it.itemFolder != main.item.itemFolder ||
        it.itemRunName != main.item.itemRunName) {
      continue;
    }
    KeyOf(frame, n) = CurveSourceKey(frame, it, path);
    // The count is reset here, since ReadSeries resets only the main curve's.
    frame.shared.curves.curvePointCount[static_cast<size_t>(CurveNumber(frame.window, n))] = 0;
    // The companion's own header may not have been read in this draw yet; its file is the main item's.
    companions.push_back({n, ItemSegment(main.header, it), it.itemPlotOptions[2].Number(), static_cast<int>(it.itemBranch)});
  }
  return companions;
}

// Expects the companions from RegisterCompanions, with their keys set and their counts at 0. It
// overwrites the frame's shared current record as it goes.
void ReadSeries(const PlotFrame& frame, const FrameItem& item, int legendItem, const std::string& path,
                const std::string& key, const std::vector<SeriesCurve>& companions, const SeriesHandlers& handlers) {
  const PortfolioItem& it = item.item;
  const PlotWindowSettings& s = frame.settings;
  const RunHeader& run = item.header;
  const RunHandle& handle = item.handle;
  CurveStore& store = frame.shared.curves;
  KeyOf(frame, legendItem) = key;
  const int k = CurveNumber(frame.window, legendItem);
  store.curvePointCount[static_cast<size_t>(k)] = 0;
  OpenedBigFile opened = OpenBigFile(path);
  if (!opened.file.IsOpen()) return;

  // The main curve stays at index 0; the loop below relies on that to end the pass and to report
  // points.
  std::vector<SeriesCurve> curves{{legendItem, ItemSegment(run, it), it.itemPlotOptions[2].Number(),
                                   static_cast<int>(it.itemBranch)}};
  curves.insert(curves.end(), companions.begin(), companions.end());
  std::vector<bool> ended(curves.size(), false);
  std::vector<ColumnState> columns(curves.size());
  SeriesPass pass(frame, item);

  const double interval = run.runTimes[kIntervalDaysColumn] + run.runTimes[kIntervalHoursColumn] / 24;
  // The stop tests add the interval to the record's day in single precision, as the days are held.
  const float step = static_cast<float>(interval);
  const float lastDay = static_cast<float>(run.runTimes[kEndDayColumn]);
  float acceptedDay = static_cast<float>(run.runTimes[kFirstDayColumn]);
  OutputRecord& record = frame.shared.currentRecord;
  for (int64_t r = FirstOutputAtOrAfter(run.runTimes[kFirstDayColumn], interval, s.xMin);; ++r) {
    if (TimeRecordOffset(handle, r) >= opened.size) break;
    if (frame.StopRequested()) {
      // A stopped read leaves partial curves, so all their keys are cleared.
      for (const SeriesCurve& curve : curves) KeyOf(frame, curve.legendItem).clear();
      break;
    }
    if (!ReadOutputRecord(handle, r, opened.file, record)) break;
    // Days may repeat but not run backwards; an earlier day ends the pass.
    if (record.day < acceptedDay) break;
    acceptedDay = record.day;
    // A curve whose positions the record cannot hold ends there, as at the end of the file.
    for (size_t c = 0; c < curves.size(); ++c) {
      if (ended[c]) continue;
      columns[c] = pass.Column(record, curves[c]);
      if (!columns[c].readable) ended[c] = true;
    }
    // The end of the main curve ends its companions too, while a companion that ends leaves the
    // others running.
    if (ended[0]) break;
    // Needs the columns of all curves for this record, hence the separate loop before it.
    pass.ReadCells(handle, r, opened.file, columns);
    for (size_t c = 0; c < curves.size(); ++c) {
      if (ended[c]) continue;
      const float value = pass.Value(columns[c], curves[c]);
      // A full curve stops growing and is read again next time.
      if (!AppendCurvePoint(store, CurveNumber(frame.window, curves[c].legendItem), record.day, value)) {
        KeyOf(frame, curves[c].legendItem).clear();
      }
      // Only the main curve's points are reported, including missing values; the record handler
      // below runs once per record, after all curves have their point.
      if (c == 0 && handlers.point) handlers.point(record.day, value);
    }
    if (handlers.record) handlers.record(record.day);
    const float next = record.day + step;
    // Stops when the next output would pass the run's last day or the X maximum: day 10.5 with a
    // step of 0.5 ends the pass if the maximum is 10.9. The negated form also stops on a day that
    // is not a number.
    if (!(next <= lastDay && next <= s.xMax)) break;
  }
}

}  // namespace vesk
