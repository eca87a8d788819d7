#include "platform/graphics/FontNames.h"

#include "platform/base/Text.h"

namespace graphics {

std::string InstalledFontName(const std::string& windowsName) {
  struct Mapping {
    const char* windowsName;
    const char* installed;
  };
  static constexpr Mapping kMappings[] = {
      {"MS Sans Serif", "DejaVu Sans"},  {"Small Fonts", "DejaVu Sans"},
      {"Arial", "Liberation Sans"},      {"Arial Narrow", "Liberation Sans Narrow"},
      {"Courier New", "Liberation Mono"}, {"courier", "Liberation Mono"}};
  const std::string name = base::Trim(windowsName);
  for (const Mapping& m : kMappings) {
    if (base::EqualsNoCase(name, m.windowsName)) return m.installed;
  }
  return windowsName;
}

}  // namespace graphics
