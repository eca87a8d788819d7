#include "platform/base/TextFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/base/Path.h"

namespace base {

namespace {

Error<FileError> Fail(FileError kind, const std::string& path, const std::string& what) {
  return {kind, what + ": " + path, path};
}

}  // namespace

Result<std::string, FileError> ReadBytes(const std::string& path, int64_t limit) {
  auto opened = OpenForReading(path);
  if (!opened) return opened.error();
  FileDescriptor& fd = opened.value();
  auto tooLarge = [&] {
    return Fail(FileError::TooLarge, path, "File too large to read (over " + std::to_string(limit) + " bytes)");
  };
  const int64_t size = fd.Size();
  if (size > limit) return tooLarge();
  std::string bytes;
  bytes.reserve(static_cast<size_t>(size > 0 ? size : 0));
  // Read to the end rather than to the size taken above: a file that grows meanwhile is still
  // bounded by the limit.
  char chunk[65536];
  for (;;) {
    const Transfer got = fd.Read(chunk, sizeof chunk);
    if (got.error != 0) return Fail(FileError::ReadFailed, path, std::strerror(got.error));
    if (got.bytes == 0) break;
    if (static_cast<int64_t>(bytes.size() + got.bytes) > limit) return tooLarge();
    bytes.append(chunk, got.bytes);
  }
  return bytes;
}

Result<std::vector<std::string>, FileError> ReadLines(const std::string& path, int64_t limit) {
  auto bytes = ReadBytes(path, limit);
  if (!bytes) return bytes.error();
  std::vector<std::string> lines;
  ForEachLine(bytes.value(), [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

Status<FileError> WriteBytes(const std::string& path, const std::string& bytes) {
  std::string folder = FolderOf(path);
  std::string temp = (folder.empty() ? std::string("./") : folder) + "." + FileNameOf(path) + ".XXXXXX";
  FileDescriptor fd(::mkstemp(temp.data()));
  if (!fd.IsOpen()) return Fail(FileError::CannotOpen, path, std::strerror(errno));
  if (Transfer put = fd.Write(bytes.data(), bytes.size()); put.error != 0) {
    fd.Close();
    ::unlink(temp.c_str());
    return Fail(FileError::WriteFailed, path, std::strerror(put.error));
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
  ::fchmod(fd.Get(), mode);
  int err = ::fsync(fd.Get()) == 0 ? 0 : errno;
  if (const int closed = fd.Close(); err == 0) err = closed;
  if (err != 0) {
    ::unlink(temp.c_str());
    return Fail(FileError::WriteFailed, path, std::strerror(err));
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    err = errno;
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
