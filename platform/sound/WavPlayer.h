#pragma once
// Playing WAV files on the default sound output. Where no output device exists, or a file is
// missing or is no PCM sound, nothing is played and nothing is said: sounds are signals only.
#include <cstdint>
#include <string>

namespace sound {

enum class PlayMode { Async, Sync };

// The volume of the sounds played from now on: low word left, high word right, 0xFFFF the full
// level (the level at start).
void SetVolume(uint32_t volumeWord);
uint32_t Volume();

// Async starts the sound and returns at once; Sync returns when it has ended. Either stops a sound
// that is still playing. A sound never holds its caller longer than its own length and a little.
void PlayWavFile(const std::string& path, PlayMode mode);

}  // namespace sound
