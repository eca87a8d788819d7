#pragma once
// What a path names, so that every reader can refuse a folder, a FIFO, a device or a file it may not
// read in words that say which and name the file, before it opens anything that could wait.
#include <string>
#include <string_view>

namespace base {

enum class PathKind { File, Missing, Folder, Fifo, Device, Socket, Unreadable, Other };

// What is at path, through symbolic links: a regular file the program may read, nothing (a dangling
// link counts as nothing), a folder, a FIFO, a device or a socket; Unreadable for a regular file the
// program may not read or a path below a folder it may not search. Opens nothing that could block.
PathKind KindOfPath(const std::string& path);
// The kind that a stat mode names; File for any regular file.
PathKind KindOfMode(unsigned mode);
// The words that refuse path as a file to read, naming it: "File not found: PATH", "Not a regular
// file (a FIFO): PATH", "Permission denied: PATH"; empty for File.
std::string PathKindMessage(PathKind kind, const std::string& path);
// PathKindMessage of what is at path: empty when it is a regular file the program may read.
inline std::string ReadableFileProblem(const std::string& path) { return PathKindMessage(KindOfPath(path), path); }

}  // namespace base
