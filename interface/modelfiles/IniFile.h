#pragma once
// Reading and rewriting single keys of the settings file tez.ini in the user folder. A key is
// given with its equals sign ("Editor="); message is the caller's text for the reports
// ("Editor= line not found in tez.ini").
#include <string>

namespace tez {

inline const std::string kIniFileName = "tez.ini";

// Sets value from the key's line in the section; on any report the value keeps what it held.
void ReadIni(const std::string& userFolder, const std::string& section, const std::string& key, std::string& value,
             const std::string& message);
// Replaces the key's line in the section by key + value, or adds it at the section's end. The
// file is written beside itself and renamed over, so a failed rewrite leaves it whole. Returns
// false when the file was not rewritten.
bool ReWriteIni(const std::string& userFolder, const std::string& section, const std::string& key,
                const std::string& newValue, const std::string& message);

}  // namespace tez
