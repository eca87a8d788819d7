#pragma once
// The one path helper. Stored files may hold "\" and drive letters; the programs run on "/".
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Every "\" becomes "/"; "C:" drive prefixes are kept as text (no such drive exists here).
std::string ToNativePath(std::string_view path);
// Folder part with its trailing separator ("/a/b/c.txt" -> "/a/b/"); "" when there is none.
std::string FolderOf(std::string_view path);
// Name after the last separator of either kind.
std::string FileNameOf(std::string_view path);
// File name without its last extension ("run.old.w2p" -> "run.old").
std::string BaseNameOf(std::string_view path);
// Last extension with its dot (".w2p"), or "".
std::string ExtensionOf(std::string_view path);
// Joins with exactly one "/" between.
std::string JoinPath(std::string_view folder, std::string_view name);

bool FileExists(const std::string& path);    // a regular file
bool FolderExists(const std::string& path);
// The path as written when it exists; else each missing component looked up ignoring case in its
// folder; else the native path unchanged.
std::string ResolvePath(std::string_view path);

// "*" and "?" wildcards, ASCII case ignored ("*.W2P" matches "run.w2p").
bool MatchesPattern(std::string_view name, std::string_view pattern);
// Names (not paths) of the regular files of folder that match pattern, sorted byte-wise.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern);
std::vector<std::string> ListFolders(const std::string& folder);

}  // namespace base
