#pragma once
// The PCM sound of a WAV file: format and samples, read from the file's bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace sound {

enum class WavError { CannotRead, NotWav, NotPcm, Truncated };

struct WavSound {
  int channels = 0;        // 1 or 2
  int bitsPerSample = 0;   // 8 or 16
  uint32_t sampleRate = 0;
  std::vector<uint8_t> data;  // interleaved little-endian samples, whole frames only
  uint32_t formatChunkBytes = 0;  // the "fmt " chunk's stated size

  size_t FrameBytes() const { return static_cast<size_t>(channels) * static_cast<size_t>(bitsPerSample / 8); }
  double Seconds() const;
};

// A RIFF "WAVE" file of 8- or 16-bit PCM, one or two channels; the fmt chunk before the data.
base::Result<WavSound, WavError> ParseWav(const std::string& bytes);
base::Result<WavSound, WavError> ReadWav(const std::string& path);

// Scales every sample by the left and right gains of a volume word (low word left, high word
// right, 0xFFFF the full level); a mono sound takes the left gain.
void ApplyVolume(WavSound& sound, uint32_t volumeWord);

}  // namespace sound
