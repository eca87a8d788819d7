/*
 * Wraps positioned reads of a file so that failures show up as size 0, count 0 or zero bytes. The
 * reads go through ReadBlockAt, which alone checks the handle and the offset.
 */
#include "postprocessor/runfiles/BigFile.h"

#include <bit>

#include "platform/base/Bytes.h"

namespace vesk {

OpenedBigFile OpenBigFile(const std::string& path) {
  auto opened = base::OpenForReading(path);
  if (!opened) return {{}, 0, opened.error()};
  BigFile file(std::move(opened.value()));
  const int64_t size = GetBigFileSize(file);
  return {std::move(file), size, std::nullopt};
}

int64_t GetBigFileSize(const BigFile& file) {
  const int64_t size = file.Descriptor().Size();
  return size < 0 ? 0 : size;
}

void ReadBlockAt(const BigFile& file, int64_t offset, int32_t& count, std::span<unsigned char> buffer) {
  int64_t wanted = count;
  if (wanted > static_cast<int64_t>(buffer.size())) wanted = static_cast<int64_t>(buffer.size());
  // Cleared before the checks, so that a refused read reports 0 bytes instead of the number asked
  // for.
  count = 0;
  if (!file.IsOpen() || offset < 0 || wanted <= 0) return;
  count = static_cast<int32_t>(file.Descriptor().ReadAt(offset, buffer.data(), static_cast<size_t>(wanted)).bytes);
}

void CloseBigFile(BigFile& file) { file = BigFile(); }

// Offset 4294967295 gives low -1 and high 0. JoinOffset reads that low part as unsigned again and
// returns 4294967295.
SplitOffsetParts SplitOffset(int64_t offset) {
  const uint64_t bits = static_cast<uint64_t>(offset);
  return {static_cast<int32_t>(static_cast<uint32_t>(bits & 0xFFFFFFFFu)),
          static_cast<int32_t>(offset >> 32)};
}

int64_t JoinOffset(int32_t low, int32_t high) {
  return static_cast<int64_t>(high) * 4294967296LL + static_cast<int64_t>(static_cast<uint32_t>(low));
}

namespace {

// Four bytes at offset, those not delivered left as zeros.
uint32_t ReadFourBytesAt(int64_t offset, const BigFile& file) {
  // The zeros matter at the end of the file: if only the bytes 5 and 1 arrive, the value is 5 +
  // 256 = 261.
  unsigned char bytes[4] = {0, 0, 0, 0};
  int32_t count = 4;
  ReadBlockAt(file, offset, count, bytes);
  return base::LoadU32(bytes);
}

}  // namespace

int32_t ReadLongAt(int64_t offset, const BigFile& file) {
  return static_cast<int32_t>(ReadFourBytesAt(offset, file));
}

float ReadSingleAt(int64_t offset, const BigFile& file) {
  return std::bit_cast<float>(ReadFourBytesAt(offset, file));
}

int IsFileEmpty(const std::string& path) {
  OpenedBigFile opened = OpenBigFile(path);
  return !opened.file.IsOpen() || opened.size == 0 ? 1 : 0;
}

}  // namespace vesk
