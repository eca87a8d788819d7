#include "tests/support/RefusedPaths.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/base/PathKind.h"

namespace testsupport {

namespace fs = std::filesystem;

const char* RefusedName(RefusedKind kind) {
  switch (kind) {
    case RefusedKind::Fifo: return "a FIFO";
    case RefusedKind::Device: return "a device";
    case RefusedKind::Folder: return "a folder";
    case RefusedKind::Unreadable: return "unreadable";
  }
  return "";
}

void MakeRefused(RefusedKind kind, const std::string& path, const std::string& bytes) {
  switch (kind) {
    case RefusedKind::Fifo:
      if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO at " + path);
      return;
    case RefusedKind::Device: fs::create_symlink("/dev/null", path); return;
    case RefusedKind::Folder: fs::create_directory(path); return;
    case RefusedKind::Unreadable:
      std::ofstream(path, std::ios::binary) << bytes;
      fs::permissions(path, fs::perms::owner_write);
      fs::permissions(fs::path(path).parent_path(), fs::perms::all);
      return;
  }
}

std::string RefusedWords(RefusedKind kind, const std::string& path) {
  switch (kind) {
    case RefusedKind::Fifo: return base::PathKindMessage(base::PathKind::Fifo, path);
    case RefusedKind::Device: return base::PathKindMessage(base::PathKind::Device, path);
    case RefusedKind::Folder: return base::PathKindMessage(base::PathKind::Folder, path);
    case RefusedKind::Unreadable: return base::PathKindMessage(base::PathKind::Unreadable, path);
  }
  return {};
}

std::string ReadAsUser(RefusedKind kind, const std::function<std::string()>& read) {
  if (kind != RefusedKind::Unreadable || ::geteuid() != 0) return read();
  int ends[2];
  if (::pipe(ends) != 0) return "child failed";
  const pid_t child = ::fork();
  if (child == -1) return "child failed";
  if (child == 0) {
    ::close(ends[0]);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    // Nothing may leave the child but its answer: the test's own body must not run on in it.
    std::string said;
    try {
      said = read();
    } catch (...) {
      ::_exit(3);
    }
    const bool written = ::write(ends[1], said.data(), said.size()) == ssize_t(said.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(ends[1]);
  std::string said;
  char piece[4096];
  for (ssize_t n; (n = ::read(ends[0], piece, sizeof piece)) > 0;) said.append(piece, size_t(n));
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "child failed";
}

}  // namespace testsupport
