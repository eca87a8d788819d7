#include "recorder/app/StartupOptions.h"

#include <cstdlib>
#include <cstring>

namespace reelsp2 {

StartupOptions ApplyStartupOptions(const std::vector<std::string>& arguments, RecorderSettings& s) {
  StartupOptions o;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    const auto is = [&](const char* option) { return a.rfind(option, 0) == 0; };
    const auto rest = [&](const char* option) { return a.c_str() + std::strlen(option); };
    if (is("-recx")) {
      o.recordAtStart = o.closeAfterRecording = true;
    } else if (is("-rec")) {
      o.recordAtStart = true;
    } else if (is("-hw")) {
      // A window handle has no meaning on this display; matched here so that it is not read as -h.
    } else if (is("-hidden")) {
      o.windowHidden = true;
    } else if (is("-x")) {
      s.StartX = int32_t(std::atol(rest("-x")));
    } else if (is("-y")) {
      s.StartY = int32_t(std::atol(rest("-y")));
    } else if (is("-w")) {
      s.Width = int32_t(std::atol(rest("-w")));
    } else if (is("-h")) {
      s.Height = int32_t(std::atol(rest("-h")));
    } else if (is("-f")) {
      s.FPS = s.FPSPlay = std::atof(rest("-f"));
    } else if (is("-a")) {
      // The next argument is the name, and is tested as an option of its own as well.
      if (i + 1 < arguments.size()) s.AVIFileName = arguments[i + 1];
    } else if (is("-i+")) {
      s.IncFilename = 1;
    } else if (is("-i-")) {
      s.IncFilename = 0;
    } else if (is("-s+")) {
      s.RecSound = 1;
    } else if (is("-s-")) {
      s.RecSound = 0;
    } else if (is("-k")) {
      s.KeyFrames = int32_t(std::atol(rest("-k")));
    } else if (is("-nocursor")) {
      s.RecordCursor = 0;
    } else if (is("-t")) {
      // "-t" alone, or followed by a number beyond the digits, leaves every tab in.
      const long d = std::atol(rest("-t"));
      if (a.size() > 2 && d >= 0 && d <= 9) o.removedTabs[size_t(d)] = 1;
    }
  }
  return o;
}

}  // namespace reelsp2
