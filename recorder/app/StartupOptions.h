#pragma once
// The start-up options of the command line that preset the recorder's own recording.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen/Display.h"
#include "recorder/settings/RecorderSettings.h"

namespace reelsp2 {

struct StartupOptions {
  bool recordAtStart = false;
  bool closeAfterRecording = false;
  bool windowHidden = false;
  bool registerOnly = false;  // "-regonly": register the automation server and end
  std::array<int32_t, 10> removedTabs{};  // "-t" and a digit: that tab page is left out
};

// The rectangle of an X window by its id; nothing when there is no such window.
using WindowRectOf = std::function<std::optional<screen::Rect>(uint32_t window)>;

// Each argument from index 1 is matched against the options by its beginning, in their fixed
// order, the first match winning; the rest of the argument is the value. Numbers read as atol and
// atof read them; arguments that match nothing are ignored. A width or height below 1 is refused:
// it would stay in the settings and no recording could start ("-help" reads as "-h").
StartupOptions ApplyStartupOptions(const std::vector<std::string>& arguments, RecorderSettings& settings,
                                   const WindowRectOf& windowRect = {});

}  // namespace reelsp2
