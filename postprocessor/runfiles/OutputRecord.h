#pragma once
// The records that follow a plot file's header: where each lies, the time record as the program
// holds it, and the two record readers.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/BigFile.h"
#include "platform/base/CellArray1.h"

namespace vesk {

inline constexpr int32_t kTimeRecordBytes = 6033;
inline constexpr int32_t kRecordValues = 1500;
// Each output time is a time record, one cell record per constituent and three more cell records.
inline constexpr int32_t kExtraCellRecords = 3;

// Byte offset of record r (1 = the header record), records being recordLength bytes each after a
// record-header block of headerLength bytes.
inline int64_t RecordOffset(int64_t headerLength, int64_t recordLength, int64_t record) {
  return headerLength + (record - 1) * recordLength;
}
// Record number of the time record of output time n (1-based) in a run of nc constituents.
inline int64_t TimeRecordNumber(int64_t outputTime, int64_t nc) {
  return 2 + (outputTime - 1) * (nc + 1 + kExtraCellRecords);
}

struct OutputRecord {
  float day = 0;
  float julianDay = 0;
  std::string monthName = std::string(9, ' ');  // exactly nine characters
  int32_t dayOfMonth = 0;
  int32_t year = 0;
  int32_t topLayer = 0;
  float surfaceElevation = 0;
  base::Array1<float> values{kRecordValues};

  // The reals from surfaceElevation on as one list: value 0 is surfaceElevation, value j the
  // j-th of values (j up to 1500).
  float Value(int32_t j) const { return j == 0 ? surfaceElevation : values[static_cast<size_t>(j)]; }

  bool operator==(const OutputRecord&) const = default;
};

// Reads the time record at offset. The bytes read replace the fields they cover, in the order of
// the record on disk; fields beyond the bytes read keep their previous contents.
void ReadOutputRecord(int64_t offset, const BigFile& file, OutputRecord& record);

// Reads as many bytes as cells holds at offset into cells in memory order; cells beyond the bytes
// read keep their contents.
void ReadArrayRecord(int64_t offset, const BigFile& file, base::CellArray1<float>& cells);

}  // namespace vesk
