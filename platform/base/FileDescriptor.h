#pragma once
// The one owner of a POSIX file descriptor. It closes the descriptor when it goes, and its reads
// and writes move the whole request, looping over short transfers and interrupted calls, so no
// caller repeats those loops.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "platform/base/Result.h"

namespace base {

enum class FileError { NotFound, CannotOpen, NotAFile, ReadFailed, WriteFailed, TooLarge };

// What a read or write moved: bytes, and the errno of the call that stopped it early (0 when it
// stopped only at the end of the file, or moved everything).
struct Transfer {
  size_t bytes = 0;
  int error = 0;
};

// A run of bytes to write, one of several gathered into one write.
struct WritePiece {
  const void* data = nullptr;
  size_t length = 0;
};

class FileDescriptor {
 public:
  FileDescriptor() = default;
  // Takes ownership of an open descriptor (or -1).
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return m_fd; }
  bool IsOpen() const { return m_fd != -1; }
  // Closes now; 0, or the errno of a failed close (written data may not have reached the file).
  int Close();
  // Gives the descriptor up to a library that closes it itself.
  int Release() { return std::exchange(m_fd, -1); }

  // Up to count bytes at offset, fewer only at the end of the file or on an error.
  Transfer ReadAt(int64_t offset, void* buffer, size_t count) const;
  // Tells the system that count bytes at offset will be read soon, so that it fetches them while
  // the caller works on what it read before. Only a hint: nothing is reported.
  void WillReadAt(int64_t offset, int64_t count) const;
  // Up to count bytes from the current position on.
  Transfer Read(void* buffer, size_t count);
  // All count bytes at offset, fewer only on an error.
  Transfer WriteAt(int64_t offset, const void* data, size_t count);
  // All the pieces one after another from offset on, in as few system calls as the system takes
  // (one for up to 1024 pieces); fewer bytes only on an error.
  Transfer WriteAt(int64_t offset, std::span<const WritePiece> pieces);
  // All count bytes at the current position.
  Transfer Write(const void* data, size_t count);
  // The length of the file, or -1 when it cannot be obtained.
  int64_t Size() const;

 private:
  int m_fd = -1;
};

// Opens an existing regular file read-only; nothing is created. A FIFO or device named like a file
// is refused without waiting on it.
Result<FileDescriptor, FileError> OpenForReading(const std::string& path);
// Creates the file, or empties the regular file that is there, for writing from its start. For
// scratch files that the program re-creates on every use; a user's file is replaced through
// WriteBytes instead.
Result<FileDescriptor, FileError> CreateForWriting(const std::string& path);

}  // namespace base
