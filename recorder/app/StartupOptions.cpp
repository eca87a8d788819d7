/*
 * Walks the arguments once and sorts their effects into two places: recording presets go straight
 * into the caller's settings, and what concerns only this start goes into the returned
 * StartupOptions. Arguments take effect from left to right, so a later one overrides an earlier:
 * "-w640" after "-hw" replaces the window's width.
 */
#include "recorder/app/StartupOptions.h"

#include <cstdlib>
#include <cstring>

namespace reelsp2 {

StartupOptions ApplyStartupOptions(const std::vector<std::string>& arguments, RecorderSettings& s,
                                   const WindowRectOf& windowRect) {
  StartupOptions o;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    const auto is = [&](const char* option) { return a.rfind(option, 0) == 0; };
    const auto rest = [&](const char* option) { return a.c_str() + std::strlen(option); };
    // This test must stand before "-rec", which also matches "-recx" and would lose the closing.
    // For the same reason "-hw" and "-hidden" stand before "-h".
    if (is("-recx")) {
      o.recordAtStart = o.closeAfterRecording = true;
    } else if (is("-rec")) {
      o.recordAtStart = true;
    } else if (is("-hw")) {
      // Decimal as the option's own, or the "0x" form X tools print.
      const char* id = rest("-hw");
      // strtoul takes the "0x" itself in base 16, so "-hw0x1a" gives 26. Base 10 is named for the
      // rest so that a leading zero does not mean octal: "-hw010" gives 10.
      const bool hex = id[0] == '0' && (id[1] == 'x' || id[1] == 'X');
      const uint32_t window = uint32_t(std::strtoul(id, nullptr, hex ? 16 : 10));
      // Id 0, no lookup function or an unknown window leaves the area as it was.
      if (const auto area = window != 0 && windowRect ? windowRect(window) : std::nullopt) {
        s.StartX = area->left;
        s.StartY = area->top;
        s.Width = area->right - area->left;
        s.Height = area->bottom - area->top;
      }
    } else if (is("-hidden")) {
      o.windowHidden = true;
    } else if (is("-x")) {
      s.StartX = int32_t(std::atol(rest("-x")));
    } else if (is("-y")) {
      s.StartY = int32_t(std::atol(rest("-y")));
    } else if (is("-w")) {
      // atol gives 0 when no digits follow, so a bare "-w" changes nothing.
      if (const long w = std::atol(rest("-w")); w >= 1) s.Width = int32_t(w);
    } else if (is("-h")) {
      if (const long h = std::atol(rest("-h")); h >= 1) s.Height = int32_t(h);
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
    } else if (is("-regonly")) {
      o.registerOnly = true;
    } else if (is("-t")) {
      // "-t" alone, or followed by a number beyond the digits, leaves every tab in.
      const long d = std::atol(rest("-t"));
      // The length test tells "-t" from "-t0", since atol gives 0 for both. "-t3" marks entry 3;
      // "-t12" falls outside the ten entries.
      if (a.size() > 2 && d >= 0 && d <= 9) o.removedTabs[size_t(d)] = 1;
    }
  }
  return o;
}

}  // namespace reelsp2
