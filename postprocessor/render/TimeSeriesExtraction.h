#pragma once
// The curve of a Time Series item read from its run's plot file: the constituent's value at one
// segment and depth (or elevation) at every output time of the window's range, interpolated in
// the segment's vertical profile; the window's later items of the same run and constituent are
// filled in the same pass over the file.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Array1.h"
#include "platform/base/CellArray1.h"
#include "postprocessor/draw/PlotFrame.h"
#include "postprocessor/runfiles/OutputRecord.h"

namespace vesk {

inline constexpr float kMissingValue = -9999;
// The water-surface elevation: read from the time record, never from a cell record.
inline constexpr int16_t kElevationCode = 25;

// One point of a column's vertical profile.
struct ColumnPoint {
  float elevation = 0, value = 0;
};

// The profile of segment s from its surface E down: (E, V(T)); for each layer k = T..B a point
// halfway between the previous point and the bottom of layer k, with V(k); then the bottom of
// layer B with V(B). With B < T only the surface and the bottom of layer B, both with V(T).
// layerDepth(k) is the top of layer k; B + 1 must be within it.
void BuildColumnProfile(float surface, int topLayer, int bottomLayer, const base::Array1<float>& layerDepth,
                        const base::CellArray1<float>& cells, int segment, std::vector<ColumnPoint>& profile);
// The profile's value at the target elevation, linear between the first two points that bracket it
// (the upper at or above it, the lower below); kMissingValue above the surface or at or below the
// last point.
float ProfileValueAt(const std::vector<ColumnPoint>& profile, double target);
// The elevation that a depth option names: a depth below the surface (stored negated, 0 or less)
// or an elevation plus 5000.
double TargetElevation(float surface, double depthOption);

// The segment of Time Series item `it` of run: its place in the branch counted from the branch's
// lowest-numbered segment.
int ItemSegment(const RunHeader& run, const PortfolioItem& it);

// What a stored curve of the frame's window was read from: the plot file and its modification time
// to the nanosecond, the window's X range, the item's segment, constituent, depth option and branch,
// and the unit setting.
std::string CurveSourceKey(const PlotFrame& frame, const PortfolioItem& it, const std::string& path);

// A curve filled by one pass: legend item, segment, depth option and branch.
struct SeriesCurve {
  int legendItem = 0;
  int segment = 0;
  double depthOption = 0;
  int branch = 0;
};

// The frame's items after main that share its folder, run name and constituent, up to legend
// item 10: their keys are set (from path, the same file), their curves emptied.
std::vector<SeriesCurve> RegisterCompanions(const PlotFrame& frame, const FrameItem& main, int legendItem,
                                            const std::string& path);

struct SeriesHandlers {
  std::function<void(float day, float value)> point;  // each main-curve point as it is read
  std::function<void(float day)> record;              // after each time record
};

// Reads item's curve (legend item legendItem, key) and its companions' from the plot file at path
// into the frame's curve store, from the first output time at or after the window's X minimum until
// the end of the file, a day going back, the run's last day or the X maximum, or Esc. Esc leaves the
// points read so far and empties the keys of the curves of this pass, so the next draw reads them
// again. The read works in the frame's time record, section frame and the item's run header (the
// layer tops of a riverine run).
void ReadSeries(const PlotFrame& frame, const FrameItem& item, int legendItem, const std::string& path,
                const std::string& key, const std::vector<SeriesCurve>& companions, const SeriesHandlers& handlers);

}  // namespace vesk
