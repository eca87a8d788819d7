#pragma once
// The first-argument switches that export or import the options file, or run from one.
#include <optional>
#include <string>
#include <vector>

namespace reelsp2 {

// arguments[0] is the program. "-dumpopts" and "-readopts" end the process: their exit code is
// returned. "-initfrom" FILE makes FILE the settings' store for the run (when it can be read)
// and returns nothing, as does any other command line.
std::optional<int> HandleOptionsFileSwitches(const std::vector<std::string>& arguments);

}  // namespace reelsp2
