#pragma once
// Access to run files at 64-bit byte offsets. Files are opened read-only and never created; a file
// that cannot be opened is the handle -1, through which every read delivers nothing. Every read
// names its absolute offset: there is no stream position and no buffering.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/base/FileDescriptor.h"

namespace vesk {

// An open run file; the handle -1 when the open failed. Closes itself when it goes.
class BigFile {
 public:
  BigFile() = default;
  explicit BigFile(base::FileDescriptor fd) : m_fd(std::move(fd)) {}

  int Handle() const { return m_fd.Get(); }
  bool IsOpen() const { return m_fd.IsOpen(); }
  const base::FileDescriptor& Descriptor() const { return m_fd; }

 private:
  base::FileDescriptor m_fd;
};

struct OpenedBigFile {
  BigFile file;
  int64_t size = 0;
  // Why the open failed: the error kind and the words that name the file and what it is.
  std::optional<base::Error<base::FileError>> failure;
};

// Opens an existing regular file for reading; a missing, unreadable or non-regular path gives the
// handle -1, size 0 and the failure.
OpenedBigFile OpenBigFile(const std::string& path);
// The file's length in bytes; 0 when it cannot be obtained (handle -1).
int64_t GetBigFileSize(const BigFile& file);
// Reads up to count bytes at offset into buffer from its element 0 and sets count to the number
// read: 0 at or past the end and for handle -1. Never more than the buffer holds; bytes beyond
// those read are left as they were.
void ReadBlockAt(const BigFile& file, int64_t offset, int32_t& count, std::span<unsigned char> buffer);
void CloseBigFile(BigFile& file);

struct SplitOffsetParts {
  int32_t low = 0;   // the low 32 bits, read as a signed value
  int32_t high = 0;
};
SplitOffsetParts SplitOffset(int64_t offset);
// high * 2^32 + low, a negative low part standing for low + 2^32.
int64_t JoinOffset(int32_t low, int32_t high);

// The little-endian value of the four bytes at offset; bytes not delivered count as zero bytes.
int32_t ReadLongAt(int64_t offset, const BigFile& file);
float ReadSingleAt(int64_t offset, const BigFile& file);

// 1 when the file cannot be opened or has length 0, else 0. Creates nothing.
int IsFileEmpty(const std::string& path);

}  // namespace vesk
