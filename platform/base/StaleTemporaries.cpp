#include "platform/base/StaleTemporaries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <vector>

namespace base {

namespace {

// The letters mkstemp and mkdtemp put after the prefix.
constexpr size_t kTempLetters = 6;
// A temporary untouched for this long belongs to no save or extraction still at work.
constexpr time_t kStaleAfterSeconds = time_t{10} * 60;

bool IsTempName(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kTempLetters || !entry.starts_with(prefix)) return false;
  for (char c : entry.substr(prefix.size()))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool IsStale(const struct stat& info, time_t now) {
  return info.st_uid == ::geteuid() && now - info.st_mtime >= kStaleAfterSeconds;
}

// The files of a stale extraction folder, or nothing when anything in it is not a stale file of
// ours (or it cannot be listed).
bool StaleFolderFiles(const std::string& folder, time_t now, std::vector<std::string>& files) {
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(folder, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string path = entry->path().string();
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !IsStale(info, now)) return false;
    files.push_back(path);
  }
  return !error;
}

}  // namespace

void RemoveStaleTemporaries(const std::string& folder, std::string_view prefix, TemporaryKind kind) {
  const std::filesystem::path here = folder.empty() ? "." : folder;
  const time_t now = ::time(nullptr);
  std::error_code error;
  // Stepped with an error code: a folder that cannot be listed only keeps its temporaries.
  for (auto entry = std::filesystem::directory_iterator(here, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (!IsTempName(entry->path().filename().string(), prefix)) continue;
    const std::string path = entry->path().string();
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !IsStale(info, now)) continue;
    if (kind == TemporaryKind::File) {
      if (S_ISREG(info.st_mode)) ::unlink(path.c_str());
    } else if (std::vector<std::string> files; S_ISDIR(info.st_mode) && StaleFolderFiles(path, now, files)) {
      for (const std::string& file : files) ::unlink(file.c_str());
      ::rmdir(path.c_str());
    }
  }
}

}  // namespace base
