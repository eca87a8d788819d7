#pragma once
// What locating the records of one run needs from its own file: the record-header length, the
// record length, the records per output time and how far the file reaches. The header reader
// fills one per item slot, so that two runs read at once (a window's run and its difference run)
// are each read at their own offsets.
#include <cstdint>

namespace vesk {

// Each output time is a time record, one cell record per constituent and three more cell records.
inline constexpr int32_t kExtraCellRecords = 3;

struct RunHandle {
  int16_t recordHeaderLength = 0;  // H, the block before record 1
  int64_t recordLength = 0;        // L, every record
  int32_t constituentCount = 0;    // NC
  int64_t fileSize = 0;            // when the header was read

  bool operator==(const RunHandle&) const = default;
};

// Byte offset of record r (1 = the header record): H + (r - 1) * L.
inline int64_t RecordOffset(const RunHandle& run, int64_t record) {
  return run.recordHeaderLength + (record - 1) * run.recordLength;
}
// Record number of the time record of output time n (1-based).
inline int64_t TimeRecordNumber(const RunHandle& run, int64_t outputTime) {
  return 2 + (outputTime - 1) * (int64_t(run.constituentCount) + 1 + kExtraCellRecords);
}
inline int64_t TimeRecordOffset(const RunHandle& run, int64_t outputTime) {
  return RecordOffset(run, TimeRecordNumber(run, outputTime));
}
// Cell record p of output time n: p = 1 to NC for the constituents in code order, NC + 1 to
// NC + 3 for the three that close the block.
inline int64_t CellRecordOffset(const RunHandle& run, int64_t outputTime, int32_t p) {
  return RecordOffset(run, TimeRecordNumber(run, outputTime) + p);
}

// The output times whose time record begins inside the file; 0 for a handle not yet filled.
inline int64_t OutputCount(const RunHandle& run) {
  const int64_t first = TimeRecordOffset(run, 1);
  const int64_t block = (int64_t(run.constituentCount) + 1 + kExtraCellRecords) * run.recordLength;
  if (block <= 0 || first < 0 || first >= run.fileSize) return 0;
  return (run.fileSize - 1 - first) / block + 1;
}

}  // namespace vesk
