#pragma once
#include <string>

namespace reelsp2 {

// The user's documents folder (the XDG documents folder, else ~/Documents when it exists, else
// the home folder), without a trailing "/"; empty when there is no home.
std::string PersonalFolder();

}  // namespace reelsp2
