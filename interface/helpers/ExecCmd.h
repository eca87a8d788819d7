#pragma once
// Starting outside programs from tez: the model, its tools, the post-processor.
#include <string>
#include <vector>

#include "interface/modelfiles/RunError.h"
#include "platform/system/Process.h"

namespace tez {

// The numbered failure that tez reports for a program that could not start.
RunError StartErrorOf(const sys::StartResult& result);

// Starts commandLine[0] with the other items as its arguments, each passed as it stands. Mode
// "wait" (exactly so) returns when the program has ended; any other mode returns at once. A
// program that cannot start is reported by its path ("... using ExecCmd routine.") and gives
// false.
bool ExecCmd(const std::vector<std::string>& commandLine, const std::string& mode);

}  // namespace tez
