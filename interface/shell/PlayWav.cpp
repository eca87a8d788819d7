/*
 * Plays a sound file after turning a level into a volume.
 */
#include "interface/shell/PlayWav.h"

#include "platform/sound/WavPlayer.h"

namespace tez {

std::optional<uint32_t> VolumeOfLevel(int level) {
  static const uint32_t volumes[] = {0x10001000, 0x30003000, 0x50005000, 0x80008000,
                                     0xA000A000, 0xC000C000, 0xF000F000};
  // Tested before indexing, as the table starts at 0: level 1 reads volumes[0], level 7
  // volumes[6].
  if (level < 1 || level > 7) return std::nullopt;
  return volumes[level - 1];
}

void PlayWav(const std::string& path, const std::string& mode, int level) {
  if (std::optional<uint32_t> volume = VolumeOfLevel(level)) sound::SetVolume(*volume);
  sound::PlayWavFile(path, mode == "async" ? sound::PlayMode::Async : sound::PlayMode::Sync);
}

}  // namespace tez
