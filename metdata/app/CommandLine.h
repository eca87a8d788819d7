#pragma once
// The reference file named on the command line.
#include <string>

namespace wendlor {

// The arguments joined by blanks into the command tail, with one pair of surrounding double
// quotes removed, so a quoted path with blanks names its file.
std::string CommandTail(int argc, const char* const* argv);

}  // namespace wendlor
