#pragma once
// Where a time record keeps its per-branch and per-segment values: each branch's last segment,
// each segment's bottom layer, and after the leading values each segment's surface elevation and
// top layer.
#include <cstdint>

#include "postprocessor/runfiles/OutputRecord.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

struct RecordColumns {
  int32_t branches = 0, segments = 0, leading = 0;

  int32_t LastSegment(const OutputRecord& r, int32_t b) const { return r.WholeValue(b); }
  int32_t BottomLayer(const OutputRecord& r, int32_t s) const { return r.WholeValue(branches + s); }
  float SurfaceElevation(const OutputRecord& r, int32_t s) const {
    const int32_t j = 2 + leading + segments + branches + s;
    return j >= 1 && j <= kRecordValues ? r.values[static_cast<size_t>(j)] : 0.0f;
  }
  int32_t TopLayer(const OutputRecord& r, int32_t s) const {
    return r.WholeValue(2 + leading + 2 * segments + branches + s);
  }
};

inline RecordColumns ColumnsOf(const RunHeader& run) {
  return {run.branchCount, run.segmentCount, run.recordLeadingValues};
}

}  // namespace vesk
