#include "platform/base/Path.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/Text.h"

namespace fs = std::filesystem;

namespace base {

namespace {

size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

// Compares without regard to ASCII case and keeps one retry point: on a mismatch the latest *
// takes one more character and matching resumes behind it. For "a.b.txt" and "*.txt" the * first
// takes nothing, then grows until it holds "a.b". Earlier stars need no second try, since the
// latest can absorb whatever they could.
bool WildMatch(std::string_view name, std::string_view pattern) {
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

std::string ToNativePath(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string FolderOf(std::string_view path) {
  size_t pos = LastSeparator(path);
  return pos == std::string_view::npos ? "" : std::string(path.substr(0, pos + 1));
}

// An empty folder stays empty, because a lone / would turn a relative path into one from the root.
std::string WithTrailingSeparator(std::string_view folder) {
  std::string out(folder);
  if (!out.empty() && out.back() != '/' && out.back() != '\\') out += '/';
  return out;
}

std::optional<std::string> DirOnly(std::string_view path) {
  std::string trimmed = Trim(path);
  size_t pos = LastSeparator(trimmed);
  if (pos == std::string::npos) return std::nullopt;
  trimmed.resize(pos);
  if (!trimmed.empty() && (trimmed.back() == '/' || trimmed.back() == '\\')) trimmed.pop_back();
  return trimmed;
}

std::optional<std::string> DirOnlyOfFile(std::string_view path) {
  const std::string name = FileNameOf(Trim(path));
  if (name.find('.') == std::string::npos) return std::string(path);
  // Signed arithmetic lets a bare name show up as -1: "x.txt" gives 5 - 5 - 1, while "run/a.txt"
  // gives 9 - 5 - 1 = 3 and so "run".
  const long long folderLength = static_cast<long long>(path.size()) - static_cast<long long>(name.size()) - 1;
  if (folderLength < 0) return std::nullopt;
  std::string folder(path.substr(0, static_cast<size_t>(folderLength)));
  if (!folder.empty() && IsPathSeparator(folder.back())) folder.pop_back();
  return folder;
}

std::string FileNameOf(std::string_view path) {
  size_t pos = LastSeparator(path);
  return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

std::string BaseNameOf(std::string_view path) {
  std::string name = FileNameOf(path);
  size_t dot = name.rfind('.');
  // A dot in first place begins a name, not an extension, so ".rc" stays whole; "a.tar.gz" gives
  // "a.tar", and ExtensionOf gives the remaining ".gz".
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ExtensionOf(std::string_view path) {
  std::string name = FileNameOf(path);
  size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string f = ToNativePath(folder);
  while (!f.empty() && f.back() == '/') f.pop_back();
  size_t skip = 0;
  while (skip < name.size() && (name[skip] == '/' || name[skip] == '\\')) ++skip;
  // Tests the folder as given, not f: for "/" the loop has emptied f, and the result must still
  // begin at the root.
  if (folder.empty()) return std::string(name.substr(skip));
  return f + "/" + std::string(name.substr(skip));
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Looks up each part below the folder resolved so far, first as spelled and then by comparing
// names without case, and takes over the spelling on disk. If one part has no match, the whole
// path returns as given, with only its separators changed.
std::string ResolvePath(std::string_view path) {
  std::string native = ToNativePath(path);
  std::error_code ec;
  if (native.empty() || fs::exists(native, ec)) return native;
  fs::path p(native);
  fs::path resolved = p.root_path();
  for (const auto& part : p.relative_path()) {
    fs::path candidate = resolved / part;
    if (!fs::exists(candidate, ec)) {
      bool found = false;
      fs::path folder = resolved.empty() ? fs::path(".") : resolved;
      for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualsNoCase(it->path().filename().string(), part.string())) {
          candidate = resolved / it->path().filename();
          found = true;
          break;
        }
      }
      if (!found) return native;
    }
    resolved = candidate;
  }
  return resolved.string();
}

bool MatchesPattern(std::string_view name, std::string_view pattern) { return WildMatch(name, pattern); }

namespace {

std::vector<std::string> ListMatching(const std::string& folder, std::string_view pattern, bool filesOnly) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate code, so that an entry whose type cannot be read is passed over without ending
    // the loop, which stops on ec.
    std::error_code typeEc;
    if (filesOnly && !it->is_regular_file(typeEc)) continue;
    std::string name = it->path().filename().string();
    if (WildMatch(name, pattern)) names.push_back(name);
  }
  // Directory order is unspecified; sorting makes repeated listings agree.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern) {
  return ListMatching(folder, pattern, true);
}

std::vector<std::string> ListEntries(const std::string& folder, std::string_view pattern) {
  return ListMatching(folder, pattern, false);
}

std::vector<std::string> ListFolders(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (it->is_directory(typeEc)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Writes the cleaned folder back to the caller and fills names from index 1, returning how many
// were stored. Exceeding the limit leaves the names stored up to then in place.
Result<int, ListingError> FindFilesWithExt(std::string& folder, std::string_view pattern, std::string_view kind,
                                           Array1<std::string>& names, int& capacity, Growth growth) {
  folder = Trim(folder);
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  // Everything from the first [ on is dropped: "/data/runs [2]" becomes "/data/runs".
  if (size_t bracket = folder.find('['); bracket != std::string::npos) folder = Trim(folder.substr(0, bracket));
  const bool folders = kind == "directories";
  if (!folders && kind != "files") {
    return Error<ListingError>{ListingError::UnknownKind, "Error... no FindWhat in FindFileWithExt!!!", folder};
  }
  // An empty folder is the root, as "\" + pattern names it.
  const std::string native = folder.empty() ? std::string("/") : ToNativePath(folder);
  // "*." is the old way of asking for names without an extension.
  const bool noExtension = pattern == "*.";
  int count = 0;
  // Files are listed with "*" and filtered here, because WildMatch would take "*." as demanding a
  // dot at the end of the name.
  for (const std::string& name : folders ? ListFolders(native) : ListFiles(native, "*")) {
    if (name.empty() || name[0] == '.') continue;
    if (noExtension ? name.find('.') != std::string::npos : !WildMatch(name, pattern)) continue;
    if (count == kMaxListedEntries) {
      return Error<ListingError>{ListingError::TooManyEntries, "Too many entries in folder " + folder, name};
    }
    EnsureArraySize(count + 1, capacity, names, 10, growth);
    names[static_cast<size_t>(++count)] = JoinPath(folder.empty() ? "/" : folder, name);
  }
  return count;
}

namespace {

// Does not enter linked folders and leaves links out of both lists, so a link back up cannot cause
// a loop. A folder comes before its contents; the order is otherwise unsorted.
std::vector<std::string> ListBelow(const std::string& folder, bool folders) {
  std::vector<std::string> found;
  std::error_code ec;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const bool isFolder = it->is_directory(ec) && !it->is_symlink(ec);
    if (folders ? isFolder : it->is_regular_file(ec) && !it->is_symlink(ec)) {
      found.push_back(it->path().lexically_relative(folder).string());
    }
  }
  return found;
}

}  // namespace

std::vector<std::string> ListFilesBelow(const std::string& folder) { return ListBelow(folder, false); }
std::vector<std::string> ListFoldersBelow(const std::string& folder) { return ListBelow(folder, true); }

std::string UserDataFolder() {
  // Only absolute values count; a relative one is treated as unset, and with neither variable
  // usable the result is empty.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') return xdg;
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return std::string(home) + "/.local/share";
  return {};
}

std::string ProgramPath(std::string_view argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read, a relative argv0 is resolved against the current folder, so the
  // answer then depends on that folder not having changed since the start.
  if (ec) self = fs::absolute(fs::path(argv0), ec);
  return self.string();
}

std::string ProgramFolder(std::string_view argv0) { return fs::path(ProgramPath(argv0)).parent_path().string(); }

}  // namespace base
