#pragma once
// The start-up options of the command line that preset the recorder's own recording.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "recorder/app/RecorderSettings.h"

namespace reelsp2 {

struct StartupOptions {
  bool recordAtStart = false;
  bool closeAfterRecording = false;
  bool windowHidden = false;
  std::array<int32_t, 10> removedTabs{};  // "-t" and a digit: that tab page is left out
};

// Each argument from index 1 is matched against the options by its beginning, in their fixed
// order, the first match winning; the rest of the argument is the value. Numbers read as atol and
// atof read them; arguments that match nothing are ignored.
StartupOptions ApplyStartupOptions(const std::vector<std::string>& arguments, RecorderSettings& settings);

}  // namespace reelsp2
