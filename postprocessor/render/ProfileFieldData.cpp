/*
 * Matches field observations to a model profile, draws them and measures how far the model lies
 * from them. FieldWindowOf sets the limits in time, distance and elevation, and
 * DrawProfileObservations passes each observation within them to the side file, the drawing
 * callbacks and the comparison. The resulting sums can then be added to the window's totals or
 * stored as one row of profile statistics. Both live in the draw cache and build up until
 * ResetProfileStatistics clears them.
 */
#include "postprocessor/render/ProfileFieldData.h"

#include <cmath>

#include "postprocessor/render/ItemProfile.h"

namespace vesk {

namespace {

constexpr double kKmPerMile = 5280 * 0.3048 / 1000;
constexpr float kNoPoint = -9999;

}  // namespace

ProfileFieldWindow FieldWindowOf(const PlotFrame& frame, int item, int seg, double day) {
  const size_t si = static_cast<size_t>(item);
  const SlotTables& tables = frame.itemSlots;
  const RunHeader& run = tables.headers[si];
  const PlotWindowSettings& s = frame.settings;
  ProfileFieldWindow window;
  window.day = day;
  window.interval = OutputIntervalDays(run);
  // A segment needs its far edge at seg + 1 in the table too. Otherwise both edges stay 0, and
  // only an observation located exactly at 0 can match.
  const bool inRun = seg >= 1 && seg + 1 <= static_cast<int>(run.segmentBoundaryDistance.Upper());
  window.nearEdge = inRun ? run.segmentBoundaryDistance[static_cast<size_t>(seg)] : 0;
  window.farEdge = inRun ? run.segmentBoundaryDistance[static_cast<size_t>(seg) + 1] : 0;
  // Command-file runs give their distances in miles.
  if (tables.items[si].itemModelType == kCommandFileRun && frame.kmDistances) {
    window.nearEdge *= kKmPerMile;
    window.farEdge *= kKmPerMile;
  }
  window.bottom = s.yMin;
  window.top = s.yMax;
  return window;
}

bool ObservationBelongs(const ProfileFieldWindow& window, double time, double location, double elevation) {
  // All limits are inclusive, and the time limit has 0.01 day to spare: with day 10 and an
  // interval of 0.5, times from 9.74 to 10.26 belong. An observation exactly on the edge between
  // two segments belongs to both.
  return std::fabs(window.day - time) <= window.interval / 2 + 0.01 && window.nearEdge <= location &&
         location <= window.farEdge && window.bottom <= elevation && elevation <= window.top;
}

// Points run from the highest elevation at 1 to the lowest at n, and at least one must exist.
// Beyond either end the end value is held, not extrapolated.
double ProfileValueAt(const ProfilePoints& points, double e) {
  const int n = points.profilePointCount;
  auto value = [&](int j) { return static_cast<double>(points.profilePointValue[static_cast<size_t>(j)]); };
  auto elevation = [&](int j) { return static_cast<double>(points.profilePointElevation[static_cast<size_t>(j)]); };
  if (e >= elevation(1)) return value(1);
  if (e <= elevation(n)) return value(n);
  for (int j = 1; j < n; ++j) {
    if (elevation(j) > e && e >= elevation(j + 1)) {
      // Linear between the two points: with value 20 at elevation 100 and 16 at 98, elevation 99
      // gives 20 + (-1) * (-4) / (-2) = 18.
      return value(j) + (e - elevation(j)) * (value(j + 1) - value(j)) / (elevation(j + 1) - elevation(j));
    }
  }
  // Elevations that do not fall from point to point hold no bracket: the nearest end.
  return value(n);
}

void ProfileComparison::Add(double observed, double model) {
  ++count;
  sumAbs += std::fabs(observed - model);
  sumSquares += (observed - model) * (observed - model);
}

// With no observations the mean is reported as 0, so a 0 needs the count beside it to be told from
// a perfect match.
double ProfileComparison::Abs() const { return count == 0 ? 0 : sumAbs / count; }
double ProfileComparison::Rms() const { return count == 0 ? 0 : std::sqrt(sumSquares / count); }

ProfileComparison DrawProfileObservations(const FieldObservations& obs, const ProfilePoints& points,
                                          const ProfileFieldWindow& window, PlotSideFileWriter& side,
                                          const ObservationDrawing& drawing) {
  ProfileComparison comparison;
  float previousX = kNoPoint, previousY = 0;
  for (int j = 1; j <= obs.fieldCount; ++j) {
    const size_t sj = static_cast<size_t>(j);
    // fieldDepth is used as an elevation here: it is held against the window's Y limits and looked
    // up in the profile.
    if (!ObservationBelongs(window, obs.fieldTime[sj], obs.fieldLocation[sj], obs.fieldDepth[sj])) continue;
    const float v = obs.fieldValue[sj], e = obs.fieldDepth[sj];
    side.Point({v, e});
    if (drawing.lineSymbol) {
      // The first accepted observation only sets the starting point, so three accepted ones give
      // two lines. Rejected ones are passed over, and the line joins their neighbours in file
      // order.
      if (previousX != kNoPoint) drawing.line(previousX, previousY, v, e);
      previousX = v;
      previousY = e;
    } else {
      drawing.marker(v, e);
    }
    // Without a model profile the observations are still drawn and written out, but the comparison
    // stays empty.
    if (points.profilePointCount > 0) comparison.Add(v, ProfileValueAt(points, e));
  }
  return comparison;
}

void AddToWindowSums(WindowDrawCache& cache, const ProfileComparison& comparison) {
  base::Array1<double>& sums = cache.profileStatSums;
  // Sums are added, not means, so each observation weighs the same in a window mean: sums of 4
  // over two observations and 1 over one give 5 / 3.
  sums[1] += comparison.sumAbs;
  sums[2] += comparison.sumSquares;
  sums[3] += comparison.count;
}

void StoreProfileStatistics(WindowDrawCache& cache, const ProfileComparison& comparison, const std::string& label,
                            double day, double location) {
  ProfileStatistics& stats = cache.profileStatistics;
  int32_t& count = cache.profileStatCount;
  // Once the table is full, further profiles are dropped without a message and the stored rows
  // stay as they are.
  if (count >= kProfileStatProfiles) return;
  // The count is raised first, so rows start at 1 and the count is also the last row used.
  const size_t c = static_cast<size_t>(++count);
  stats.profileStats[c][1] = comparison.Abs();
  stats.profileStats[c][2] = comparison.Rms();
  stats.profileStatLabel[c] = label;
  stats.profileStatDay[c] = day;
  stats.profileStatLocation[c] = location;
}

void ResetProfileStatistics(WindowDrawCache& cache) {
  cache.profileStatSums.Fill(0);
  // Setting the count to 0 is enough to empty the table: old rows stay in memory until new
  // profiles overwrite them.
  cache.profileStatCount = 0;
}

}  // namespace vesk
