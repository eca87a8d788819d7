/*
 * Wraps the POSIX file calls so that a transfer moves all its bytes or tells why it stopped. Most
 * reads and writes run through Loop, which resumes after partial transfers; the write of several
 * pieces keeps its own position. A short read without an error means the end of the file, while a
 * short write always carries an error. Each descriptor has one owner, and -1 marks an empty one.
 */
#include "platform/base/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/base/PathKind.h"

namespace base {

namespace {

// Repeats op until count bytes moved, the file ends (op gives 0) or op fails other than by an
// interruption.
template <class Op>
Transfer Loop(size_t count, Op op) {
  Transfer done;
  while (done.bytes < count) {
    const ssize_t n = op(done.bytes, count - done.bytes);
    // Nothing was moved, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      done.error = errno;
      break;
    }
    if (n == 0) break;
    done.bytes += static_cast<size_t>(n);
  }
  return done;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (m_fd != -1) ::close(m_fd);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    // The file held so far is closed first. The test for self-assignment keeps it from closing the
    // descriptor it is about to keep.
    if (m_fd != -1) ::close(m_fd);
    m_fd = std::exchange(other.m_fd, -1);
  }
  return *this;
}

int FileDescriptor::Close() {
  // Cleared before closing, so that even after a failed close the destructor does not close the
  // number again, which may by then belong to another file.
  const int fd = std::exchange(m_fd, -1);
  if (fd == -1) return EBADF;
  return ::close(fd) == 0 ? 0 : errno;
}

Transfer FileDescriptor::ReadAt(int64_t offset, void* buffer, size_t count) const {
  if (offset < 0) return {0, EINVAL};
  char* bytes = static_cast<char*>(buffer);
  return Loop(count, [&](size_t done, size_t left) {
    // pread leaves the file position alone, so these reads do not disturb Read.
    return ::pread(m_fd, bytes + done, left, static_cast<off_t>(offset + static_cast<int64_t>(done)));
  });
}

void FileDescriptor::WillReadAt(int64_t offset, int64_t count) const {
  // This is only a hint to the system, so its result is ignored and unusable ranges are passed
  // over.
  if (m_fd == -1 || offset < 0 || count <= 0) return;
  ::posix_fadvise(m_fd, static_cast<off_t>(offset), static_cast<off_t>(count), POSIX_FADV_WILLNEED);
}

Transfer FileDescriptor::Read(void* buffer, size_t count) {
  char* bytes = static_cast<char*>(buffer);
  return Loop(count, [&](size_t done, size_t left) { return ::read(m_fd, bytes + done, left); });
}

Transfer FileDescriptor::WriteAt(int64_t offset, const void* data, size_t count) {
  if (offset < 0) return {0, EINVAL};
  const char* bytes = static_cast<const char*>(data);
  Transfer done = Loop(count, [&](size_t moved, size_t left) {
    return ::pwrite(m_fd, bytes + moved, left, static_cast<off_t>(offset + static_cast<int64_t>(moved)));
  });
  // A write that takes nothing would otherwise pass for the end of a file.
  if (done.bytes < count && done.error == 0) done.error = EIO;
  return done;
}

// Each round gathers the unwritten pieces into one call and then moves the position by what was
// taken. With pieces of 10 and 20 bytes and a write of 15, piece becomes 1 and into 5, and the
// next round writes the last 15 bytes at offset + 15.
Transfer FileDescriptor::WriteAt(int64_t offset, std::span<const WritePiece> pieces) {
  if (offset < 0) return {0, EINVAL};
  Transfer done;
  std::vector<iovec> vectors;
  size_t piece = 0, into = 0;  // the first piece not written whole, and its bytes written
  while (piece < pieces.size()) {
    vectors.clear();
    // One call takes at most IOV_MAX vectors; further pieces wait for the next round.
    for (size_t i = piece; i < pieces.size() && vectors.size() < IOV_MAX; ++i) {
      const size_t skip = i == piece ? into : 0;
      if (pieces[i].length == skip) continue;
      vectors.push_back({const_cast<char*>(static_cast<const char*>(pieces[i].data)) + skip, pieces[i].length - skip});
    }
    // Only empty pieces are left, so all is written. Calling on would return 0 and be reported as
    // EIO.
    if (vectors.empty()) break;
    const ssize_t n = ::pwritev(m_fd, vectors.data(), int(vectors.size()), static_cast<off_t>(offset + int64_t(done.bytes)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      done.error = errno;
      break;
    }
    // A write that takes nothing would otherwise pass for the end of a file.
    if (n == 0) {
      done.error = EIO;
      break;
    }
    done.bytes += size_t(n);
    // Empty pieces met here have a rest of 0 and are stepped over without using up left.
    for (size_t left = size_t(n); left > 0 && piece < pieces.size();) {
      const size_t rest = pieces[piece].length - into;
      if (left < rest) {
        into += left;
        left = 0;
      } else {
        left -= rest;
        ++piece;
        into = 0;
      }
    }
  }
  return done;
}

Transfer FileDescriptor::Write(const void* data, size_t count) {
  const char* bytes = static_cast<const char*>(data);
  Transfer done = Loop(count, [&](size_t moved, size_t left) { return ::write(m_fd, bytes + moved, left); });
  // Loop ends quietly on 0, which for a write is a failure.
  if (done.bytes < count && done.error == 0) done.error = EIO;
  return done;
}

int64_t FileDescriptor::Size() const {
  struct stat info {};
  if (m_fd == -1 || ::fstat(m_fd, &info) != 0) return -1;
  return static_cast<int64_t>(info.st_size);
}

namespace {

// Opens with the flags and refuses anything but a regular file. Non-blocking, so that opening a
// FIFO does not wait for its other end; it is refused below.
Result<FileDescriptor, FileError> OpenRegularFile(const std::string& path, int flags) {
  // The mode counts only when the file is created, and the process's umask reduces it. O_CLOEXEC
  // keeps the descriptor out of programs started later.
  FileDescriptor fd(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666));
  if (!fd.IsOpen()) {
    // Saved at once, since building the message may change errno.
    const int err = errno;
    return Error<FileError>{err == ENOENT ? FileError::NotFound : FileError::CannotOpen,
                            std::string(std::strerror(err)) + ": " + path, path};
  }
  // Zeroed, so that a failed fstat leaves a defined mode for the message. Asking the open
  // descriptor instead of the path checks the very file that was opened.
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return Error<FileError>{FileError::NotAFile, PathKindMessage(KindOfMode(info.st_mode), path), path};
  }
  return fd;
}

}  // namespace

Result<FileDescriptor, FileError> OpenForReading(const std::string& path) { return OpenRegularFile(path, O_RDONLY); }

// An existing file is emptied by the opening itself, before anything is written.
Result<FileDescriptor, FileError> CreateForWriting(const std::string& path) {
  return OpenRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC);
}

}  // namespace base
