#pragma once
// Whether another process has a file open. A file that another program holds open can still be
// deleted here, where the other program keeps writing into a file no one can see; callers that must
// leave such a file alone ask first.
#include <string>
#include <vector>

namespace sys {

// The paths of files, among those given, that a process other than this one has open. Only the
// processes whose open files this user may see are looked at (the user's own, as a rule); a path
// that names no file is not among them.
std::vector<std::string> HeldOpenElsewhere(const std::vector<std::string>& paths);

}  // namespace sys
