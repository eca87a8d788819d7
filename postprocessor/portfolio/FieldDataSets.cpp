/*
 * Reduces field observations to sets, one per file, segment and model output time, then sorts them
 * and spreads them over six windows. MatchingFor takes the segment range and output times from a
 * run, and FieldDataSetBuilder uses them to place each observation and add each combination once.
 * AssignExpressWindows starts a group wherever the key changes, so the table has to be sorted with
 * that key leading beforehand.
 */
#include "postprocessor/portfolio/FieldDataSets.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace vesk {

namespace {

constexpr const char* kZeroIntervalMessage =
    "The run's output interval is zero: its output times cannot be matched to field data.";
constexpr const char* kTableFullMessage =
    "More than 500 field-data sets were found: the first 500 are kept.";

// File, segment and output number take 16, 16 and 32 bits: file 2, segment 5, output 7 give
// 0x0002000500000007. The unsigned casts keep a negative value from spreading into the
// neighbouring bits.
uint64_t SetIdentity(int16_t file, int segment, int64_t outputNumber) {
  return (static_cast<uint64_t>(static_cast<uint16_t>(file)) << 48) |
         (static_cast<uint64_t>(static_cast<uint16_t>(segment)) << 32) | static_cast<uint32_t>(outputNumber);
}

// -1, 0 or 1 as a is before, with or after b in the key.
int Compare(const FieldDataSet& a, const FieldDataSet& b, SetKey key) {
  switch (key) {
    case SetKey::File: return (a.file > b.file) - (a.file < b.file);
    case SetKey::Segment: return (a.segment > b.segment) - (a.segment < b.segment);
    case SetKey::Time: return (a.time > b.time) - (a.time < b.time);
  }
  return 0;
}

bool SameKey(const FieldDataSet& a, const FieldDataSet& b, SetKey key) { return Compare(a, b, key) == 0; }

}  // namespace

// A segment owns its lower boundary but not its upper one: with boundaries 0, 100 and 250 from
// index 1, x = 100 falls in segment 2. The result 0 means no segment.
int SetMatching::SegmentAt(double x) const {
  const base::Array1<float>& d = *distance;
  for (int g = first; g <= last; ++g) {
    const size_t lower = static_cast<size_t>(g), upper = lower + 1;
    if (!d.InRange(g + 1)) return 0;
    if (d[lower] <= x && x < d[upper]) return g;
  }
  return 0;
}

int64_t SetMatching::OutputIndex(double t) const {
  // Bounded before the conversion: a time far beyond a tiny interval has no output number.
  const double steps = std::clamp(std::floor((t - firstDay) / interval), 0.0, 1.0e15);
  // Starting one below the quotient allows for rounding. With first day 10, interval 0.5 and t =
  // 12.3 the quotient is 4.6, so numbers 3 to 8 are tried and the first within half an interval
  // wins.
  const int64_t d = std::max<int64_t>(static_cast<int64_t>(steps) - 1, 0);
  for (int64_t k = d; k <= d + 5; ++k) {
    if (std::fabs(OutputTime(k) - t) <= interval / 2) return k;
  }
  return d;  // not reached for a time within the run's span
}

base::Result<SetMatching, FieldDataSetError> MatchingFor(const RunHeader& run, int branch) {
  SetMatching m;
  m.interval = run.runTimes[kIntervalDaysColumn] + run.runTimes[kIntervalHoursColumn] / 24;
  // Written as a negation so that NaN is refused too; OutputIndex divides by this value.
  if (!(m.interval > 0)) return base::Error<FieldDataSetError>{FieldDataSetError::ZeroInterval, kZeroIntervalMessage, {}};
  // Only the address is kept, so run must outlive the matching.
  m.distance = &run.segmentBoundaryDistance;
  const size_t b = static_cast<size_t>(std::clamp(branch, 1, kMaxBranches));
  m.first = std::max(run.branchUpstreamSegment[b], 1);
  m.last = std::min(run.branchDownstreamSegment[b], kMaxSegments);
  m.firstDay = run.runTimes[kFirstDayColumn];
  m.lastDay = run.runTimes[kEndDayColumn];
  return m;
}

FieldDataSetBuilder::FieldDataSetBuilder(FieldDataSetTable& table, const SetMatching& matching)
    : m_table(table), m_matching(matching) {
  // Sets already in the table count as known, so a new builder does not add them again. Their
  // output numbers are worked out anew from the stored times, which therefore have to suit this
  // matching.
  for (int i = 1; i <= table.fieldDataSetCount; ++i) {
    const FieldDataSet& s = table.fieldDataSets[static_cast<size_t>(i)];
    m_known.insert(SetIdentity(s.file, s.segment, matching.OutputIndex(s.time)));
  }
}

base::Status<FieldDataSetError> FieldDataSetBuilder::AddFile(int16_t file, const FieldObservations& observations) {
  const SetMatching& m = m_matching;
  for (int j = 1; j <= observations.fieldCount; ++j) {
    const double x = observations.fieldLocation[static_cast<size_t>(j)];
    const double t = observations.fieldTime[static_cast<size_t>(j)];
    const int g = m.SegmentAt(x);
    // The last day itself is included, and a NaN time fails the test and is skipped.
    if (g == 0 || !(t >= m.firstDay && t <= m.lastDay)) continue;
    // Output times lie a whole interval apart, so a set within half an interval of this time is
    // the set of the same output number.
    const int64_t k = m.OutputIndex(t);
    if (!m_known.insert(SetIdentity(file, g, k)).second) continue;
    // Tested after the duplicate check, so a full table is reported only when a new set turns up;
    // the sets stored so far stay.
    if (m_table.fieldDataSetCount >= kMaxFieldDataSets) {
      return base::Error<FieldDataSetError>{FieldDataSetError::TableFull, kTableFullMessage, {}};
    }
    FieldDataSet& set = m_table.fieldDataSets[static_cast<size_t>(++m_table.fieldDataSetCount)];
    set = FieldDataSet{.file = file, .segment = static_cast<int16_t>(g), .time = m.OutputTime(k), .window = 0};
  }
  return {};
}

void SortFieldDataSets(FieldDataSetTable& table, const SetOrder& order) {
  const size_t n = static_cast<size_t>(std::max<int16_t>(table.fieldDataSetCount, 0));
  auto* first = &table.fieldDataSets[1];
  std::sort(first, first + n, [&order](const FieldDataSet& a, const FieldDataSet& b) {
    // A later key decides only between sets equal in all keys before it; full equality returns
    // false, as std::sort requires.
    for (SetKey key : order) {
      if (const int c = Compare(a, b, key); c != 0) return c < 0;
    }
    return false;
  });
}

bool AssignExpressWindows(FieldDataSetTable& table, SetKey key, std::span<const int> limits) {
  const int n = table.fieldDataSetCount;
  // Limits are tried in the order given until one fits. With limit 3, a group of four sets takes
  // windows 1, 1, 1, 2 and the next group starts in window 3.
  for (const int limit : limits) {
    for (int i = 1; i <= n; ++i) table.fieldDataSets[static_cast<size_t>(i)].window = 0;
    if (n == 0) return true;
    int win = 1, inWindow = 0;
    const FieldDataSet* group = &table.fieldDataSets[1];
    bool fitted = true;
    for (int i = 1; i <= n; ++i) {
      FieldDataSet& set = table.fieldDataSets[static_cast<size_t>(i)];
      if (!SameKey(set, *group, key)) {
        group = &set;
        // A window just filled has moved on already.
        if (inWindow != 0) ++win;
        inWindow = 0;
      }
      // Tested only when a set still needs a place, so filling window 6 with the last set counts
      // as fitting.
      if (win > 6) {
        fitted = false;
        break;
      }
      set.window = static_cast<int16_t>(win);
      if (++inWindow == limit) {
        inWindow = 0;
        ++win;
      }
    }
    if (fitted) return true;
  }
  // After a failure the sets keep the windows of the last limit tried, with 0 for those that found
  // no place.
  return false;
}

int SetsInWindow(const FieldDataSetTable& table, int w) {
  int count = 0;
  for (int i = 1; i <= table.fieldDataSetCount; ++i) count += table.fieldDataSets[static_cast<size_t>(i)].window == w;
  return count;
}

std::string SetLocationText(const RunHeader& run, const FieldDataSet& set) {
  const int g = set.segment;
  // This is the lower boundary that SegmentAt compares with; a segment outside the array is shown
  // as distance 0.
  const double d = run.segmentBoundaryDistance.InRange(g) ? run.segmentBoundaryDistance[static_cast<size_t>(g)] : 0;
  return base::FormatPattern(d, "###0.00");
}

std::string SetTimeText(const FieldDataSet& set) { return base::FormatPattern(set.time, "###0.000"); }

}  // namespace vesk
