/*
 * Reads time records and cell records of a run file at offsets computed from the run handle. Both
 * kinds of read lay the delivered bytes over what the caller's object already holds, so a short
 * read changes only the part that arrived and is then reported by Delivered. ReadOutputRecord does
 * this by encoding the old record to bytes first, ReadArrayLayers by copying whole cells and
 * patching the last one.
 */
#include "postprocessor/runfiles/OutputRecord.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/Bytes.h"

namespace vesk {

namespace {

using RecordBytes = std::array<unsigned char, kTimeRecordBytes>;

// The fields are packed without padding: two floats end at 8, the month name at 17, and three
// 4-byte integers at 29, where the float values begin.
constexpr size_t kMonthOffset = 8;
constexpr size_t kMonthLength = 9;
constexpr size_t kDayOfMonthOffset = 17;
constexpr size_t kSurfaceOffset = 29;

// Writes the lowest byte first whatever the host's order: 0x01020304 becomes 04 03 02 01.
void StoreU32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void StoreF32(unsigned char* p, float v) { StoreU32(p, std::bit_cast<uint32_t>(v)); }

// The record as it lies on disk, so that a short read can replace exactly the bytes it delivered.
void Encode(const OutputRecord& record, RecordBytes& bytes) {
  StoreF32(&bytes[0], record.day);
  StoreF32(&bytes[4], record.julianDay);
  // The name always fills 9 bytes: June is followed by five blanks, and a longer name is cut.
  for (size_t i = 0; i < kMonthLength; ++i)
    bytes[kMonthOffset + i] = i < record.monthName.size() ? static_cast<unsigned char>(record.monthName[i]) : ' ';
  StoreU32(&bytes[kDayOfMonthOffset], static_cast<uint32_t>(record.dayOfMonth));
  StoreU32(&bytes[21], static_cast<uint32_t>(record.year));
  StoreU32(&bytes[25], static_cast<uint32_t>(record.topLayer));
  // Starts at 0 because Decode takes the surface elevation from the first of these places. The two
  // functions must agree on every offset, or a short read would garble fields it never reached.
  for (int32_t j = 0; j <= kRecordValues; ++j) StoreF32(&bytes[kSurfaceOffset + 4 * size_t(j)], record.Value(j));
}

void Decode(const RecordBytes& bytes, OutputRecord& record) {
  record.day = base::LoadF32(&bytes[0]);
  record.julianDay = base::LoadF32(&bytes[4]);
  record.monthName.assign(reinterpret_cast<const char*>(&bytes[kMonthOffset]), kMonthLength);
  record.dayOfMonth = base::LoadI32(&bytes[kDayOfMonthOffset]);
  record.year = base::LoadI32(&bytes[21]);
  record.topLayer = base::LoadI32(&bytes[25]);
  record.surfaceElevation = base::LoadF32(&bytes[kSurfaceOffset]);
  for (int32_t j = 1; j <= kRecordValues; ++j)
    record.values[size_t(j)] = base::LoadF32(&bytes[kSurfaceOffset + 4 * size_t(j)]);
}

base::Status<RecordError> Delivered(int64_t offset, int64_t count, int64_t wanted) {
  if (count >= wanted) return {};
  return base::Error<RecordError>{RecordError::ShortRead,
                                  "Record at offset " + std::to_string(offset) + " cut short: " +
                                      std::to_string(count) + " of " + std::to_string(wanted) + " bytes read",
                                  "offset " + std::to_string(offset)};
}

}  // namespace

base::Status<RecordError> ReadOutputRecord(const RunHandle& run, int64_t outputTime, const BigFile& file,
                                           OutputRecord& record) {
  const int64_t offset = TimeRecordOffset(run, outputTime);
  RecordBytes bytes;
  Encode(record, bytes);
  int32_t count = kTimeRecordBytes;
  ReadBlockAt(file, offset, count, bytes);
  // With nothing delivered the record is not even rewritten, so its month name keeps its length.
  if (count > 0) Decode(bytes, record);
  // A run with records shorter than the buffer is complete at recordLength bytes, although the
  // read itself may run on into what follows.
  return Delivered(offset, count, std::min<int64_t>(kTimeRecordBytes, run.recordLength));
}

base::Status<RecordError> ReadArrayRecord(const RunHandle& run, int64_t outputTime, int32_t p, const BigFile& file,
                                          base::CellArray1<float>& cells) {
  return ReadArrayLayers(run, outputTime, p, file, 1, static_cast<int32_t>(cells.UpperLayer()), cells);
}

base::Status<RecordError> ReadArrayLayers(const RunHandle& run, int64_t outputTime, int32_t p, const BigFile& file,
                                          int32_t firstLayer, int32_t lastLayer, base::CellArray1<float>& cells) {
  const size_t segments = cells.UpperColumn();
  firstLayer = std::max(firstLayer, 1);
  lastLayer = std::min(lastLayer, static_cast<int32_t>(cells.UpperLayer()));
  // An empty array or layer range counts as success and reads nothing.
  if (segments == 0 || lastLayer < firstLayer) return {};
  const size_t first = static_cast<size_t>(firstLayer);
  // Skips the layers before the first one wanted: with 10 segments and first layer 3, that is 2 *
  // 10 * 4 = 80 bytes.
  const int64_t offset = CellRecordOffset(run, outputTime, p) + static_cast<int64_t>((first - 1) * segments * 4);
  std::vector<unsigned char> bytes(segments * static_cast<size_t>(lastLayer - firstLayer + 1) * 4);
  int32_t count = static_cast<int32_t>(bytes.size());
  ReadBlockAt(file, offset, count, bytes);
  // The cells of a layer lie side by side in memory as on disk, one row after the other.
  const size_t whole = static_cast<size_t>(count) / 4;
  for (size_t row = 0; row * segments < whole; ++row) {
    float* target = &cells(1, first + row);
    // The last row may be partial: 94 bytes with 10 segments are 23 whole cells, copied as 10, 10
    // and 3.
    const size_t n = std::min(segments, whole - row * segments);
    const unsigned char* source = &bytes[4 * row * segments];
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(target, source, 4 * n);
    } else {
      for (size_t c = 0; c < n; ++c) target[c] = base::LoadF32(source + 4 * c);
    }
  }
  // A cell cut off by the end of the file takes the bytes that arrived over its own.
  if (const size_t rest = static_cast<size_t>(count) % 4; rest != 0) {
    // In the same example 2 bytes are left over, and they belong to segment 23 % 10 + 1 = 4 of the
    // third row. The old value is stored in file order first, so the new bytes replace its low
    // end.
    float& target = cells(whole % segments + 1, first + whole / segments);
    unsigned char cell[4];
    StoreF32(cell, target);
    std::memcpy(cell, &bytes[4 * whole], rest);
    target = base::LoadF32(cell);
  }
  return Delivered(offset, count, static_cast<int64_t>(bytes.size()));
}

// Announces the time record and cell record p of an output time ahead of their reading; it
// delivers no data and reports no error. Output times count from 1, so smaller numbers are
// ignored.
void WillReadOutputTime(const RunHandle& run, int64_t outputTime, int32_t p, const BigFile& file) {
  if (outputTime < 1) return;
  file.Descriptor().WillReadAt(TimeRecordOffset(run, outputTime), std::min<int64_t>(kTimeRecordBytes, run.recordLength));
  file.Descriptor().WillReadAt(CellRecordOffset(run, outputTime, p), run.recordLength);
}

}  // namespace vesk
