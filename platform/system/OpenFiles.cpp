/*
 * Finds which of the given paths other processes hold open, comparing files rather than names. The
 * paths become device and inode pairs, the descriptors listed under /proc are resolved to the same
 * kind of pair, and the paths whose pair turned up are returned in the order given.
 */
#include "platform/system/OpenFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <utility>

namespace sys {
namespace {

namespace fs = std::filesystem;
using FileId = std::pair<dev_t, ino_t>;

// Hard links to one file, or a symbolic link and its target, give the same pair.
bool IdOf(const std::string& path, FileId& id) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  id = {info.st_dev, info.st_ino};
  return true;
}

bool IsProcessFolder(const std::string& name) {
  return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::vector<std::string> HeldOpenElsewhere(const std::vector<std::string>& paths) {
  std::set<FileId> wanted;
  for (const std::string& path : paths) {
    if (FileId id; IdOf(path, id)) wanted.insert(id);
  }
  std::set<FileId> held;
  if (!wanted.empty()) {
    const std::string self = std::to_string(getpid());
    std::error_code ec;
    // Each process's descriptors are links under /proc/<pid>/fd; stat follows a link to its file.
    for (fs::directory_iterator process("/proc", ec), end; !ec && process != end; process.increment(ec)) {
      const std::string pid = process->path().filename().string();
      if (!IsProcessFolder(pid) || pid == self) continue;
      // Its own error code, so a process that has ended or may not be inspected ends only this
      // inner walk.
      std::error_code fdEc;
      for (fs::directory_iterator fd(process->path() / "fd", fdEc); !fdEc && fd != end; fd.increment(fdEc)) {
        if (FileId id; IdOf(fd->path().string(), id) && wanted.count(id)) held.insert(id);
      }
    }
  }
  std::vector<std::string> result;
  for (const std::string& path : paths) {
    if (FileId id; IdOf(path, id) && held.count(id)) result.push_back(path);
  }
  return result;
}

}  // namespace sys
