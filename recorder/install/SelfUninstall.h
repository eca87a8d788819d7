#pragma once
// The recorder's removal of what belongs to the user's desktop and settings: its menu entries, its
// settings, its install location. It deletes no program file: the uninstaller does that after it.
#include <string>

namespace reelsp2 {

// Removes the recorder's settings key and its install location under the maker's key, and the
// maker's key itself when no other program of the maker keeps a key below it.
void RemoveRecorderRegistryEntries(const std::string& makerWord, const std::string& applicationName);

void SelfUninstall();

}  // namespace reelsp2
