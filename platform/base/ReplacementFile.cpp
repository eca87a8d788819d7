#include "platform/base/ReplacementFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/base/Path.h"
#include "platform/base/StaleTemporaries.h"

namespace base {

namespace {

// The temporary of target: ".NAME.XXXXXX" beside it, the Xs made by mkstemp.
constexpr std::string_view kTempLetters = "XXXXXX";

std::string FolderOrHere(const std::string& path) {
  std::string folder = FolderOf(path);
  return folder.empty() ? std::string("./") : folder;
}

// The file a symbolic link finally names (its folder resolved, the file itself possibly new), or
// the path itself when it is no link.
std::string WrittenThrough(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
  // A link to a file not there yet: the link's own text names it, from the link's folder.
  std::string target(PATH_MAX, '\0');
  const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
  if (n <= 0) return path;
  target.resize(static_cast<size_t>(n));
  return target.front() == '/' ? target : FolderOrHere(path) + target;
}

}  // namespace

ReplacementFile::ReplacementFile(std::string path) : m_path(std::move(path)), m_target(WrittenThrough(m_path)) {
  struct stat info {};
  if (::stat(m_target.c_str(), &info) == 0) {
    // A folder that may be written does not make its read-only file writable. The permission bits
    // are asked too, since the superuser passes every access test.
    if (::access(m_target.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0) {
      m_error = EACCES;
      return;
    }
  }
  // Temporaries of an earlier save of target that a kill or a crash left.
  RemoveStaleTemporaries(FolderOrHere(m_target), "." + FileNameOf(m_target) + ".", TemporaryKind::File);
  m_temp = FolderOrHere(m_target) + "." + FileNameOf(m_target) + "." + std::string(kTempLetters);
  m_fd = FileDescriptor(::mkstemp(m_temp.data()));
  if (!m_fd.IsOpen()) {
    m_error = errno;
    m_temp.clear();
  }
}

ReplacementFile::~ReplacementFile() {
  if (m_committed || m_temp.empty()) return;
  m_fd.Close();
  ::unlink(m_temp.c_str());
}

bool ReplacementFile::Write(std::string_view bytes) {
  if (m_error != 0) return false;
  m_error = m_fd.Write(bytes.data(), bytes.size()).error;
  return m_error == 0;
}

Status<FileError> ReplacementFile::Failure() const {
  return Error<FileError>{m_error == EACCES || m_temp.empty() ? FileError::CannotOpen : FileError::WriteFailed,
                          std::string(std::strerror(m_error)) + ": " + m_path, m_path};
}

Status<FileError> ReplacementFile::Commit() {
  if (m_error != 0) return Failure();
  struct stat info {};
  mode_t mode = 0666;
  if (::stat(m_target.c_str(), &info) == 0) {
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  ::fchmod(m_fd.Get(), mode);
  m_error = ::fsync(m_fd.Get()) == 0 ? 0 : errno;
  if (const int closed = m_fd.Close(); m_error == 0) m_error = closed;
  if (m_error == 0 && ::rename(m_temp.c_str(), m_target.c_str()) != 0) m_error = errno;
  if (m_error != 0) return Failure();
  m_committed = true;
  return {};
}

void StreamedLineFile::Line(std::string_view text) {
  constexpr size_t kFlushAt = size_t(1) << 20;
  m_buffer += text;
  m_buffer += "\r\n";
  if (m_buffer.size() >= kFlushAt) {
    m_file.Write(m_buffer);
    m_buffer.clear();
  }
}

Status<FileError> StreamedLineFile::Commit() {
  m_file.Write(m_buffer);
  m_buffer.clear();
  return m_file.Commit();
}

}  // namespace base
