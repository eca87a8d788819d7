#pragma once
// The start and quit sounds of tez.
#include <cstdint>
#include <optional>
#include <string>

namespace tez {

// The volume word (low word left, high word right) of levels 1 to 7; none for another level.
std::optional<uint32_t> VolumeOfLevel(int level);

// Sets the volume of the level (another level leaves it as it is), then plays the file: mode
// "async" returns at once, any other mode when the sound has ended.
void PlayWav(const std::string& path, const std::string& mode, int level);

}  // namespace tez
