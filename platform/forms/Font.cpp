/*
 * Replaces the Windows font names in a fixed table by installed families.
 */
#include "platform/forms/Font.h"

#include "platform/base/Text.h"

namespace forms {

std::string InstalledFamily(const std::string& windowsName) {
  struct Mapping {
    const char* windows;
    const char* installed;
  };
  static const Mapping kMappings[] = {
      {"MS Sans Serif", "DejaVu Sans"},    {"Small Fonts", "DejaVu Sans"},
      {"Arial", "Liberation Sans"},        {"Arial Narrow", "Liberation Sans Narrow"},
      {"Courier New", "Liberation Mono"},  {"courier", "Liberation Mono"},
  };
  const std::string name = base::Trim(windowsName);
  for (const Mapping& m : kMappings)
    if (base::EqualsNoCase(name, m.windows)) return m.installed;
  // The table is matched without regard to case; a name not in it comes back trimmed but otherwise
  // unchanged.
  return name;
}

}  // namespace forms
