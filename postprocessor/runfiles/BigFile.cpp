#include "postprocessor/runfiles/BigFile.h"

#include <bit>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Bytes.h"

namespace vesk {

BigFile::~BigFile() {
  if (m_handle != -1) ::close(m_handle);
}

BigFile& BigFile::operator=(BigFile&& other) noexcept {
  if (this != &other) {
    if (m_handle != -1) ::close(m_handle);
    m_handle = std::exchange(other.m_handle, -1);
  }
  return *this;
}

OpenedBigFile OpenBigFile(const std::string& path) {
  // Non-blocking so that a FIFO named like a run cannot hang the open; it is refused below.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd == -1) return {};
  BigFile file(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return {};
  // The size from the same status as GetBigFileSize takes it, without asking twice.
  return {std::move(file), static_cast<int64_t>(info.st_size)};
}

int64_t GetBigFileSize(const BigFile& file) {
  struct stat info {};
  if (!file.IsOpen() || ::fstat(file.Handle(), &info) != 0) return 0;
  return static_cast<int64_t>(info.st_size);
}

void ReadBlockAt(const BigFile& file, int64_t offset, int32_t& count, std::span<unsigned char> buffer) {
  int64_t wanted = count;
  if (wanted > static_cast<int64_t>(buffer.size())) wanted = static_cast<int64_t>(buffer.size());
  count = 0;
  if (!file.IsOpen() || offset < 0 || wanted <= 0) return;
  int64_t done = 0;
  while (done < wanted) {
    ssize_t got = ::pread(file.Handle(), buffer.data() + done, static_cast<size_t>(wanted - done),
                          static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += got;
  }
  count = static_cast<int32_t>(done);
}

void CloseBigFile(BigFile& file) { file = BigFile(); }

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
