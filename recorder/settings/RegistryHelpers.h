#pragma once
// Single registry values and the integer profile entries of the recorder.
#include <cstdint>
#include <string>

#include "platform/registry/Registry.h"

namespace reelsp2 {

// "SOFTWARE\" + the application's registry key + "\" + its profile name + "\"; built once.
std::string AppRegistryPath();

// Empty when the key or value is missing or the text is longer than 259 characters.
std::string ReadRegString(registry::Root root, const std::string& subkey, const std::string& valueName);
bool WriteRegString(const std::string& subkey, const std::string& text, const std::string& valueName);
int32_t ReadRegDword(registry::Root root, const std::string& subkey, const std::string& valueName,
                     int32_t defaultValue);
bool WriteRegDword(const std::string& subkey, const std::string& valueName, int32_t value);

// In the options file named by "-initfrom" while it is in use, else in the application's
// profile key (section = subkey, key = value name).
bool WriteProfileIntValue(const std::string& section, const std::string& key, int32_t value);
int32_t ReadProfileIntValue(const std::string& section, const std::string& key, int32_t defaultValue);

}  // namespace reelsp2
