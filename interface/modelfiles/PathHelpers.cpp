#include "interface/modelfiles/PathHelpers.h"

#include <cstdint>
#include <vector>

#include "interface/modelfiles/RunError.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"

namespace tez {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

size_t LastSeparator(const std::string& text) { return text.find_last_of("\\/"); }

}  // namespace

std::string FileOnly(const std::string& path) { return base::FileNameOf(base::Trim(path)); }

base::Result<std::string, PathError> DirOnly(const std::string& path) {
  // Blanks around the path are dropped before the cut: counting them would move the cut into the
  // folder name.
  std::string trimmed = base::Trim(path);
  std::string file = FileOnly(trimmed);
  if (LastSeparator(trimmed) == std::string::npos) {
    return base::Error<PathError>{PathError::NoFolder,
                                  "DirOnly: " + ErrorText(ErrInvalidArgument()) + msgBreak +
                                      "... Probably no directory found in path. " + "  DP,X=/ " + path + " / " +
                                      file + " / ",
                                  path};
  }
  std::string folder = trimmed.substr(0, trimmed.size() - file.size() - 1);
  if (!folder.empty() && IsSeparator(folder.back())) folder.pop_back();
  return folder;
}

std::string BaseNameOnly(const std::string& path) {
  std::string name = FileOnly(path);
  // Unlike base::BaseNameOf, a name that starts with its only dot (".profile") has no base name.
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

base::Status<PathError> FindFilesWithExt(std::string& folder, const std::string& pattern, int& count,
                                         base::Array1<std::string>& names, int& capacity, const std::string& kind,
                                         int& failed) {
  failed = 0;
  if (size_t bracket = folder.find('['); bracket != std::string::npos) folder = base::Trim(folder.substr(0, bracket));
  count = 0;

  std::vector<std::string> entries;
  if (kind == "files") {
    entries = base::ListFiles(base::ToNativePath(folder), pattern);
  } else if (kind == "directories") {
    for (std::string& name : base::ListFolders(base::ToNativePath(folder))) {
      if (base::MatchesPattern(name, pattern)) entries.push_back(std::move(name));
    }
  } else {
    return base::Error<PathError>{PathError::UnknownKind, "Error... no FindWhat in FindFileWithExt!!!", kind};
  }

  int16_t counter = 0;
  std::string fullPath;
  for (const std::string& name : entries) {
    // Hidden entries are left out, as the listing has always done; "." and ".." go with them.
    if (name.empty() || name[0] == '.') continue;
    if (counter == INT16_MAX) {
      failed = 1;
      return base::Error<PathError>{PathError::TooManyEntries,
                                    ErrorText(ErrOverflow()) + msgBreak + "in FindFilesWithExt." + msgBreak +
                                        "path=" + folder + "\r" + "Nam=" + name + "\r" + "pNam=" + fullPath,
                                    folder};
    }
    ++counter;
    EnsureArraySize(counter, capacity, names, 10);
    fullPath = base::JoinPath(folder, name);
    names[static_cast<size_t>(counter)] = fullPath;
  }
  count = counter;
  return {};
}

}  // namespace tez
