#pragma once
// The one path helper. Stored files may hold "\" and drive letters; the programs run on "/".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Array1.h"
#include "platform/base/Result.h"

namespace base {

// Every "\" becomes "/"; "C:" drive prefixes are kept as text (no such drive exists here).
std::string ToNativePath(std::string_view path);
// Folder part with its trailing separator ("/a/b/c.txt" -> "/a/b/"); "" when there is none.
std::string FolderOf(std::string_view path);
// The folder with a "/" added unless it ends in a separator of either kind; "" stays "" (no folder).
std::string WithTrailingSeparator(std::string_view folder);
// The folder part of a path as the programs' DirOnly takes it: blanks around the path dropped, the
// text before its last separator of either kind, one further trailing separator removed
// ("C:\Runs\R1\w2_con.npt" gives "C:\Runs\R1", "c:\x.npt" gives "c:"). nullopt when the path
// holds no separator, so the caller can show its own message.
std::optional<std::string> DirOnly(std::string_view path);
// DirOnly as the weather tools take it: a path whose last part (blanks around the path dropped)
// holds no dot is a folder already and comes back whole; otherwise the text before that part,
// counted from the end of the path as given, less one separator before it and one further.
// nullopt when the path is nothing but the file name.
std::optional<std::string> DirOnlyOfFile(std::string_view path);
// Either separator a stored path may use.
inline bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }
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
// Names of every entry of folder that matches pattern, whatever it is (a FIFO, a folder), sorted
// byte-wise: for a caller that tells the user what it leaves out.
std::vector<std::string> ListEntries(const std::string& folder, std::string_view pattern);
std::vector<std::string> ListFolders(const std::string& folder);
// Every regular file, or every folder, below folder at any depth, as paths relative to it, a
// folder before the folders inside it; symbolic links are not followed. Empty when folder cannot
// be read; a sub-folder that cannot be read is passed over.
std::vector<std::string> ListFilesBelow(const std::string& folder);
std::vector<std::string> ListFoldersBelow(const std::string& folder);

enum class ListingError { UnknownKind, TooManyEntries };
// The most entries a listing holds: the programs count them in 16 bits.
inline constexpr int kMaxListedEntries = 32767;
// Lists the regular files (kind "files") or sub-folders (kind "directories") of folder whose names
// match pattern, as folder + "/" + name into names(1..count), growing names with EnsureArraySize
// (step 10, by the caller's growth rule); hidden entries, "." and ".." are left out, and "*." asks
// for names without an extension. folder is tidied in place first: blanks at both ends and one
// trailing separator dropped, and a drive list's entry "c: [label]" cut before its "[". Returns
// the count; UnknownKind for any other kind, with the programs' message; TooManyEntries past
// kMaxListedEntries, the entry that did not fit as `where` and the entries before it left in names.
Result<int, ListingError> FindFilesWithExt(std::string& folder, std::string_view pattern, std::string_view kind,
                                           Array1<std::string>& names, int& capacity, Growth growth);

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; empty
// without a home.
std::string UserDataFolder();

// The running program's file and its folder (no trailing separator), argv0 serving where the system
// cannot tell.
std::string ProgramPath(std::string_view argv0);
std::string ProgramFolder(std::string_view argv0);

}  // namespace base
