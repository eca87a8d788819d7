#include "platform/base/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/base/Path.h"

namespace base {

namespace {

Error<FileError> Fail(FileError kind, const std::string& path, const std::string& what) {
  return {kind, what + ": " + path, path};
}

}  // namespace

Result<std::string, FileError> ReadBytes(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(errno == ENOENT ? FileError::NotFound : FileError::CannotOpen, path, std::strerror(errno));
  std::string bytes;
  struct stat st;
  if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return Fail(FileError::ReadFailed, path, std::strerror(err));
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

Result<std::vector<std::string>, FileError> ReadLines(const std::string& path) {
  auto bytes = ReadBytes(path);
  if (!bytes) return bytes.error();
  std::vector<std::string> lines;
  const std::string& b = bytes.value();
  size_t start = 0;
  while (start < b.size()) {
    size_t lf = b.find('\n', start);
    size_t end = lf == std::string::npos ? b.size() : lf;
    size_t textEnd = end > start && b[end - 1] == '\r' ? end - 1 : end;
    lines.push_back(b.substr(start, textEnd - start));
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  return lines;
}

Status<FileError> WriteBytes(const std::string& path, const std::string& bytes) {
  std::string folder = FolderOf(path);
  std::string temp = (folder.empty() ? std::string("./") : folder) + "." + FileNameOf(path) + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return Fail(FileError::CannotOpen, path, std::strerror(errno));
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      return Fail(FileError::WriteFailed, path, std::strerror(err));
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The replaced file keeps its permissions; a new one gets the usual ones.
  struct stat st;
  mode_t mode = 0666;
  if (::stat(path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  ::fchmod(fd, mode);
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return Fail(FileError::WriteFailed, path, std::strerror(err));
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return Fail(FileError::WriteFailed, path, std::strerror(err));
  }
  return {};
}

Status<FileError> WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  LineFileWriter writer(path);
  for (const auto& line : lines) writer.Line(line);
  return writer.Commit();
}

}  // namespace base
