#pragma once
// Paths that name no file a reader may read, for tables of cases over what a user can hand a
// reader: a FIFO (which must not make it wait), a device, a folder and a file without read rights.
// Only a user who is not root is kept from reading a file, so the last case reads in a child that
// has dropped to user "nobody" when the tests run as root.
#include <functional>
#include <string>

namespace testsupport {

enum class RefusedKind { Fifo, Device, Folder, Unreadable };

inline constexpr RefusedKind kRefusedKinds[] = {RefusedKind::Fifo, RefusedKind::Device, RefusedKind::Folder,
                                                RefusedKind::Unreadable};

// "a FIFO", "a device", "a folder", "unreadable": for a case's trace.
const char* RefusedName(RefusedKind kind);
// Makes path, which must not exist, into kind: a FIFO, a link to /dev/null, a folder, or a file
// holding bytes that only its owner may write. For the last, the folder holding path is opened to
// every user, so that "nobody" reaches the file and is refused only its reading.
void MakeRefused(RefusedKind kind, const std::string& path, const std::string& bytes = "x");
// The path helper's words refusing path of kind: "Not a regular file (a FIFO): PATH".
std::string RefusedWords(RefusedKind kind, const std::string& path);
// What read returns, run as a user who may not read an Unreadable file: in a child as "nobody"
// when this process is root and kind is Unreadable, else here. "child failed" when the child did
// not run to its end.
std::string ReadAsUser(RefusedKind kind, const std::function<std::string()>& read);

}  // namespace testsupport
