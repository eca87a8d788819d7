#pragma once
// Bytes read in order from where they lie: a file, or an archive's entry inflated as it is read,
// so that a reader of lines takes either and a packed text need not be written out first.
#include <cstddef>
#include <string>

#include "platform/base/FileDescriptor.h"

namespace base {

class ByteSource {
 public:
  ByteSource() = default;
  virtual ~ByteSource() = default;
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;

  // Up to count bytes; fewer only at the end or when the reading failed (error non-zero).
  virtual Transfer Read(void* buffer, size_t count) = 0;
  // Why the last read failed, as the system or the library words it.
  virtual std::string FailureText() const = 0;
};

// A file opened read-only, read from where its descriptor stands.
class FileSource final : public ByteSource {
 public:
  explicit FileSource(FileDescriptor fd) : m_fd(std::move(fd)) {}
  Transfer Read(void* buffer, size_t count) override;
  std::string FailureText() const override;

 private:
  FileDescriptor m_fd;
  int m_error = 0;
};

}  // namespace base
