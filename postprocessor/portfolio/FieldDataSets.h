#pragma once
// Field-data sets: the observations of a field-data file that lie in one model segment and belong
// to one output time of the run, each a candidate profile plot of Autoprofile; their table, its
// orders and the Express rule that gives the sets plot windows.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>

#include "platform/base/Array1.h"
#include "platform/base/Result.h"
#include "postprocessor/portfolio/FieldData.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

inline constexpr int kMaxFieldDataSets = 500;
inline constexpr int kMaxSetsPerWindow = 10;

struct FieldDataSet {
  int16_t file = 0;     // position of its file in the file list, from 1
  int16_t segment = 0;  // model segment
  double time = 0;      // model day of its output time
  int16_t window = 0;   // plot window 1..6; 0 = none
};

struct FieldDataSetTable {
  base::Array1<FieldDataSet> fieldDataSets{kMaxFieldDataSets};
  int16_t fieldDataSetCount = 0;  // entries 1..fieldDataSetCount are in use
};

enum class FieldDataSetError {
  ZeroInterval,  // the run's output interval is zero: there are no output times to match
  TableFull      // the table holds 500 sets; observations after that were not matched
};

// What observations are matched against: the segments of a branch of the run and its output times.
struct SetMatching {
  const base::Array1<float>* distance = nullptr;  // segmentBoundaryDistance of the run
  int first = 0, last = 0;                        // the branch's lowest- and highest-numbered segment
  double firstDay = 0, lastDay = 0, interval = 0;

  // The segment g of first..last with D(g) <= x < D(g + 1); 0 when none.
  int SegmentAt(double x) const;
  // The output time nearest to t, the earlier one when t lies halfway: its number k from 0.
  int64_t OutputIndex(double t) const;
  double OutputTime(int64_t k) const { return firstDay + static_cast<double>(k) * interval; }
};

// The matching of observations to the output times of run and the segments of its branch, or the
// refusal of a run whose output interval is zero.
base::Result<SetMatching, FieldDataSetError> MatchingFor(const RunHeader& run, int branch);

// Collects new sets into a table as files are added to it, and finds a set already collected at
// once (the table is never searched).
class FieldDataSetBuilder {
 public:
  FieldDataSetBuilder(FieldDataSetTable& table, const SetMatching& matching);

  // The sets of the observations of file number file not yet in the table, in file order;
  // observations outside the branch or the run's time span add nothing. Stops at a full table.
  base::Status<FieldDataSetError> AddFile(int16_t file, const FieldObservations& observations);

 private:
  FieldDataSetTable& m_table;
  const SetMatching& m_matching;
  std::unordered_set<uint64_t> m_known;  // file, segment and output number of every set
};

// The keys a table is ordered by, compared one after the other; times are compared exactly.
enum class SetKey { File, Segment, Time };
using SetOrder = std::array<SetKey, 3>;
inline constexpr SetOrder kFileSegmentTime{SetKey::File, SetKey::Segment, SetKey::Time};
inline constexpr SetOrder kFileTimeSegment{SetKey::File, SetKey::Time, SetKey::Segment};
inline constexpr SetOrder kTimeSegmentFile{SetKey::Time, SetKey::Segment, SetKey::File};
inline constexpr SetOrder kSegmentTimeFile{SetKey::Segment, SetKey::Time, SetKey::File};

// Puts entries 1..fieldDataSetCount in ascending order; whole entries move, windows with them.
void SortFieldDataSets(FieldDataSetTable& table, const SetOrder& order);

// Gives every set a window, a new window for each new value of key and whenever a window holds
// limit sets, trying the limits in turn; false when even the last limit leaves sets without a
// window (the sets before the first that did not fit keep theirs).
bool AssignExpressWindows(FieldDataSetTable& table, SetKey key, std::span<const int> limits);

// The number of sets in window w.
int SetsInWindow(const FieldDataSetTable& table, int w);

// The grid texts of a set: its location and its time.
std::string SetLocationText(const RunHeader& run, const FieldDataSet& set);
std::string SetTimeText(const FieldDataSet& set);

}  // namespace vesk
