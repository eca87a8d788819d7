#pragma once
// The header of one item slot's run as read from its plot file. Entries beyond the counts read
// keep what the slot held before; entry 0 of every table is unused.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

// runTimes columns.
inline constexpr int kFirstDayColumn = 1;
inline constexpr int kEndDayColumn = 2;
inline constexpr int kIntervalDaysColumn = 3;
inline constexpr int kIntervalHoursColumn = 4;
inline constexpr int kConstituentCountColumn = 5;
inline constexpr int kCommandRunIntervalColumn = 7;  // command-file runs only

struct RunHeader {
  std::string runDisplayName;
  int32_t segmentCount = 0;
  int32_t layerCount = 0;
  int32_t branchCount = 0;
  base::Array1<int32_t> branchUpstreamSegment{kMaxBranches};
  base::Array1<int32_t> branchDownstreamSegment{kMaxBranches};
  base::Array1<float> layerDepth{kMaxLayers};
  // One entry past the last segment: the end of a branch whose last segment is the 500th.
  base::Array1<float> segmentBoundaryDistance{kMaxSegments + 1};
  base::Array1<double> runTimes{kRunTimesColumns};
  base::Array1<int32_t> constituentCode{kMaxConstituents};
  int32_t recordLeadingValues = 0;

  int16_t outletCount = 0;
  base::Array1<float> outletElevation{kMaxOutlets};
  base::Array1<int16_t> tributaryCount{kMaxBranches};
  // tributaryLocation[b][k]: tributary k of branch b.
  base::Array1<base::Array1<float>> tributaryLocation{kMaxBranches,
                                                      base::Array1<float>(kMaxTributariesPerBranch)};
  int16_t barrierCount = 0;
  base::Array1<int16_t> barrierSegment{kMaxBarriers};
  base::Array1<int16_t> barrierTopLayer{kMaxBarriers};
  base::Array1<int16_t> barrierBottomLayer{kMaxBarriers};

  // The riverine block of "RVV1" files.
  base::Array1<float> riverSegmentValue{kMaxSegments};
  base::Array1<float> riverSegmentKm{kMaxSegments};
  base::Array1<float> riverSegmentElevation{kMaxSegments};
  base::Array1<float> riverLayerThickness{kMaxLayers};

  // Kept and copied with the slot; no plot file fills them.
  base::Array1<std::string> branchName{kMaxBranches};
  int16_t pumpCount = 0;
  base::Array1<std::string> pumpLabel{kMaxPumpLabels};
  base::Array1<std::string> pumpLabelDetail{kMaxPumpLabels};

  // Working table of the drawing code.
  base::Array1<float> layerBoundaryElevation{kMaxLayers};

  bool operator==(const RunHeader&) const = default;
};

}  // namespace vesk
