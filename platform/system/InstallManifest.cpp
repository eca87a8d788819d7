/*
 * Writes and reads the plain-text list of what an installation put into its folder, and tests
 * folders against it and for write access. IsRecordedInstallFolder relies on ReadInstallManifest,
 * which drops unfit file names while reading.
 */
#include "platform/system/InstallManifest.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/base/Path.h"
#include "platform/base/TextFile.h"

namespace sys {

namespace {

constexpr std::string_view kFolderKey = "Folder=";
constexpr std::string_view kFileKey = "File=";
// A manifest is a few hundred lines; anything larger is not one.
constexpr int64_t kManifestLimit = int64_t(1) << 20;

}  // namespace

std::string InstallManifestText(const InstallManifest& manifest) {
  std::string text = std::string(kFolderKey) + manifest.folder + "\n";
  for (const std::string& file : manifest.files) text += std::string(kFileKey) + file + "\n";
  return text;
}

// Lines that begin with neither key are ignored, and of several folder lines the last one counts.
std::optional<InstallManifest> ReadInstallManifest(const std::string& folder) {
  auto lines = base::ReadLines(base::JoinPath(folder, kInstallManifestName), kManifestLimit);
  if (!lines) return std::nullopt;
  InstallManifest manifest;
  for (const std::string& line : lines.value()) {
    if (line.rfind(kFolderKey, 0) == 0) {
      manifest.folder = line.substr(kFolderKey.size());
    } else if (line.rfind(kFileKey, 0) == 0) {
      // The slashes put around the name let one search find ".." at any place: "a/.." becomes
      // "/a/../", while "a..b" passes.
      std::string name = line.substr(kFileKey.size());
      // Only names inside the folder: no way out of it, whatever the file says.
      if (name.empty() || name[0] == '/' || ("/" + name + "/").find("/../") != std::string::npos) continue;
      manifest.files.push_back(std::move(name));
    }
  }
  if (manifest.folder.empty()) return std::nullopt;
  return manifest;
}

bool IsRecordedInstallFolder(const std::string& folder) {
  const auto manifest = ReadInstallManifest(folder);
  if (!manifest) return false;
  std::error_code error;
  // Resolving links needs both folders to exist. A manifest copied elsewhere still names its first
  // folder, so the comparison fails.
  const auto real = std::filesystem::canonical(folder, error);
  if (error) return false;
  const auto recorded = std::filesystem::canonical(manifest->folder, error);
  return !error && real == recorded;
}

bool CanWriteIn(const std::string& folder, const std::string& prefix) {
  // mkstemp writes the name it chose over the six X, so the string must be writable and is used
  // again for unlink.
  std::string name = base::JoinPath(folder, prefix + "XXXXXX");
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  const bool written = ::write(fd, "aaa", 3) == 3;
  ::close(fd);
  // unlink comes first in the condition, so the file is removed even when the write failed.
  return ::unlink(name.c_str()) == 0 && written;
}

}  // namespace sys
