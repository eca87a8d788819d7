#pragma once
// The records that follow a plot file's header: the time record as the program holds it and the
// two record readers, which find each record through the run's handle.
#include <bit>
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "platform/base/Result.h"
#include "postprocessor/runfiles/BigFile.h"
#include "platform/base/CellArray1.h"
#include "postprocessor/runfiles/RunHandle.h"

namespace vesk {

inline constexpr int32_t kTimeRecordBytes = 6033;
inline constexpr int32_t kRecordValues = 1500;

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
  // Value j (1..1500) read from its four bytes as a 32-bit integer, as counts and layers are
  // stored; 0 outside the record.
  int32_t WholeValue(int32_t j) const {
    return j >= 1 && j <= kRecordValues ? std::bit_cast<int32_t>(values[static_cast<size_t>(j)]) : 0;
  }

  bool operator==(const OutputRecord&) const = default;
};

enum class RecordError {
  ShortRead,  // the file ends inside the record, or cannot be read there
};

// Reads the time record of output time n of the run. The bytes read replace the fields they
// cover, in the order of the record on disk; fields beyond the bytes read keep their previous
// contents. The record is cut short when fewer bytes than the record length (at most 6033) arrive;
// beyond its record length the read runs on into the following records, as the drawing code
// expects.
base::Status<RecordError> ReadOutputRecord(const RunHandle& run, int64_t outputTime, const BigFile& file,
                                           OutputRecord& record);

// Reads cell record p (RunHandle.h) of output time n into cells in memory order; cells beyond the
// bytes read keep their contents, and the record is cut short.
base::Status<RecordError> ReadArrayRecord(const RunHandle& run, int64_t outputTime, int32_t p, const BigFile& file,
                                          base::CellArray1<float>& cells);
// The same for layers firstLayer..lastLayer of the record only (within 1..the array's layers), so
// that a reader of a few cells of each column takes only the bytes of their layers; cells of other
// layers keep their contents.
base::Status<RecordError> ReadArrayLayers(const RunHandle& run, int64_t outputTime, int32_t p, const BigFile& file,
                                          int32_t firstLayer, int32_t lastLayer, base::CellArray1<float>& cells);

// Tells the disk that output time n's time record and its cell record p will be read soon, so that
// a reader stepping through the run overlaps the reads ahead with its own work.
void WillReadOutputTime(const RunHandle& run, int64_t outputTime, int32_t p, const BigFile& file);

}  // namespace vesk
