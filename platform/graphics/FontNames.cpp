#include "platform/graphics/FontNames.h"

#include "platform/base/Text.h"

namespace graphics {

namespace {

// Liberation Sans Narrow at 9 points measures as MS Sans Serif does at 8.25.
constexpr double kSansSerifScale = 9.0 / 8.25;

}  // namespace

InstalledFont InstalledFontFor(const std::string& windowsName, double pointSize) {
  struct Mapping {
    const char* windowsName;
    const char* installed;
    double scale;  // installed size per design size
  };
  static constexpr Mapping kMappings[] = {
      {"MS Sans Serif", "Liberation Sans Narrow", kSansSerifScale},
      {"Small Fonts", "Liberation Sans Narrow", kSansSerifScale},
      {"Arial", "Liberation Sans", 1},
      {"Arial Narrow", "Liberation Sans Narrow", 1},
      {"Courier New", "Liberation Mono", 1},
      {"courier", "Liberation Mono", 1}};
  const std::string name = base::Trim(windowsName);
  for (const Mapping& m : kMappings) {
    if (base::EqualsNoCase(name, m.windowsName)) return {m.installed, pointSize * m.scale};
  }
  return {windowsName, pointSize};
}

}  // namespace graphics
