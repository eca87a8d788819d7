/*
 * Finds the documents folder by trying the user-dirs file, then Documents below the home folder,
 * then the home folder itself. HOME must be set for any of them, and the folder named by the
 * user-dirs file counts only when it exists.
 */
#include "recorder/settings/PersonalFolder.h"

#include <cstdlib>

#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace reelsp2 {

namespace {

// XDG_DOCUMENTS_DIR="$HOME/..." of the user-dirs file, with $HOME put in.
std::string DocumentsFromUserDirs(const std::string& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string folder = config != nullptr && *config != '\0' ? config : home + "/.config";
  auto lines = base::ReadLines(folder + "/user-dirs.dirs");
  if (!lines) return {};
  const std::string key = "XDG_DOCUMENTS_DIR=";
  for (const std::string& raw : lines.value()) {
    const std::string line = base::Trim(raw);
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // Replaced only at the start of the value: with the home /home/u, $HOME/Docs becomes
    // /home/u/Docs. A result that is not absolute is refused next, and the caller falls back.
    if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
    return value.empty() || value.front() != '/' ? std::string() : value;
  }
  return {};
}

}  // namespace

std::string PersonalFolder() {
  const char* homeVariable = std::getenv("HOME");
  if (homeVariable == nullptr || *homeVariable == '\0') return {};
  // Trailing slashes go before paths are built on the home, but a home of / stays whole.
  std::string home = homeVariable;
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  std::string folder = DocumentsFromUserDirs(home);
  if (folder.empty() || !base::FolderExists(folder)) {
    folder = base::FolderExists(home + "/Documents") ? home + "/Documents" : home;
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace reelsp2
