#pragma once
// Integer and text entries of a profile file: "[section]" lines followed by "key=value" lines,
// names matched regardless of ASCII case. Other lines of the file are kept as they stand.
#include <cstdint>
#include <string>
#include <string_view>

namespace registry {

// The entry read as a decimal integer; defaultValue when the file, section or key is missing.
int32_t ReadPrivateProfileInt(const std::string& file, std::string_view section, std::string_view key,
                              int32_t defaultValue);
// Sets the entry, adding the section or key where missing; the file is replaced whole.
bool WritePrivateProfileText(const std::string& file, std::string_view section, std::string_view key,
                             std::string_view text);

}  // namespace registry
