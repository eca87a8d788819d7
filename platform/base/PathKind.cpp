/*
 * Sorts a path by its stat mode first and tries to open it only once that shows a regular file, so
 * a FIFO or device gets its answer without an open that could wait. The kind then selects the
 * refusal text.
 */
#include "platform/base/PathKind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace base {

namespace {

// Called only for kinds that PathKindMessage has no wording of its own for, so default stands for
// Other.
std::string_view KindName(PathKind kind) {
  switch (kind) {
    case PathKind::Folder: return "a folder";
    case PathKind::Fifo: return "a FIFO";
    case PathKind::Device: return "a device";
    case PathKind::Socket: return "a socket";
    default: return "not a file";
  }
}

}  // namespace

PathKind KindOfMode(unsigned mode) {
  if (S_ISREG(mode)) return PathKind::File;
  if (S_ISDIR(mode)) return PathKind::Folder;
  if (S_ISFIFO(mode)) return PathKind::Fifo;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return PathKind::Device;
  if (S_ISSOCK(mode)) return PathKind::Socket;
  return PathKind::Other;
}

PathKind KindOfPath(const std::string& path) {
  struct stat info {};
  // stat needs no read right on the file itself, so EACCES here comes from a folder on the way to
  // it.
  if (::stat(path.c_str(), &info) != 0) return errno == EACCES ? PathKind::Unreadable : PathKind::Missing;
  const PathKind kind = KindOfMode(info.st_mode);
  if (kind != PathKind::File) return kind;
  // Trying is the only sure test of a read right (access lists, root); opening a regular file to
  // read it neither waits nor changes it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  // ENOENT after a successful stat means the file went away between the two calls.
  if (fd == -1) return errno == ENOENT ? PathKind::Missing : PathKind::Unreadable;
  ::close(fd);
  return PathKind::File;
}

std::string PathKindMessage(PathKind kind, const std::string& path) {
  switch (kind) {
    case PathKind::File: return {};
    case PathKind::Missing: return "File not found: " + path;
    case PathKind::Unreadable: return "Permission denied: " + path;
    default: return "Not a regular file (" + std::string(KindName(kind)) + "): " + path;
  }
}

}  // namespace base
