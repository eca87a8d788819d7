#pragma once
// A recording started from the command line, while the recorder has no main window yet: the area
// and file come from the settings and the start-up options, and the recording runs until the
// process is interrupted (Ctrl+C or SIGTERM), then finishes its file.
#include <optional>
#include <string>
#include <vector>

namespace reelsp2 {

// With "-rec" or "-recx": records and returns the exit code (0 recorded, 1 the recording could not
// start or finish). Otherwise nothing.
std::optional<int> RecordFromCommandLine(const std::vector<std::string>& arguments);

}  // namespace reelsp2
