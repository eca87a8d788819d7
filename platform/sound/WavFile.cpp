#include "platform/sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/base/TextFile.h"

namespace sound {
namespace {

// Sounds are short signals; a longer file is not one of them.
constexpr size_t kMaxWavBytes = size_t{64} * 1024 * 1024;

uint32_t U32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

base::Error<WavError> Fail(WavError kind, const std::string& message) { return {kind, message, ""}; }

}  // namespace

double WavSound::Seconds() const {
  const size_t frame = FrameBytes();
  if (frame == 0 || sampleRate == 0) return 0;
  const size_t wholeFrames = data.size() / frame;
  return static_cast<double>(wholeFrames) / sampleRate;
}

base::Result<WavSound, WavError> ParseWav(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return Fail(WavError::NotWav, "not a WAV file");
  }
  WavSound sound;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const uint64_t size = U32(bytes, at + 4);
    const size_t body = at + 8;
    const size_t available = bytes.size() - body;
    if (id == "fmt ") {
      if (size < 16 || available < 16) return Fail(WavError::Truncated, "the format chunk is cut short");
      if (U16(bytes, body) != 1) return Fail(WavError::NotPcm, "the sound is not plain PCM");
      sound.channels = U16(bytes, body + 2);
      sound.sampleRate = U32(bytes, body + 4);
      sound.bitsPerSample = U16(bytes, body + 14);
      sound.formatChunkBytes = static_cast<uint32_t>(size);
      if ((sound.channels != 1 && sound.channels != 2) || (sound.bitsPerSample != 8 && sound.bitsPerSample != 16) ||
          sound.sampleRate == 0) {
        return Fail(WavError::NotPcm, "only 8- or 16-bit sounds of one or two channels are played");
      }
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return Fail(WavError::NotWav, "the data chunk comes before the format chunk");
      if (size > available) return Fail(WavError::Truncated, "the data chunk is cut short");
      const size_t whole = static_cast<size_t>(size) - static_cast<size_t>(size) % sound.FrameBytes();
      sound.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                        bytes.begin() + static_cast<std::ptrdiff_t>(body + whole));
      return sound;
    }
    // Chunks are padded to an even length.
    const uint64_t next = body + size + (size & 1);
    if (next > bytes.size()) break;
    at = static_cast<size_t>(next);
  }
  return Fail(haveFormat ? WavError::Truncated : WavError::NotWav, "the file has no sound data");
}

base::Result<WavSound, WavError> ReadWav(const std::string& path) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxWavBytes) return Fail(WavError::NotWav, "too large for a sound: " + path);
  auto bytes = base::ReadBytes(path);
  if (!bytes) return Fail(WavError::CannotRead, "cannot read " + path);
  return ParseWav(bytes.value());
}

void ApplyVolume(WavSound& sound, uint32_t volumeWord) {
  const double gains[2] = {(volumeWord & 0xFFFF) / 65535.0, (volumeWord >> 16) / 65535.0};
  const size_t frame = sound.FrameBytes();
  if (frame == 0) return;
  const size_t sampleBytes = static_cast<size_t>(sound.bitsPerSample / 8);
  for (size_t i = 0; i + sampleBytes <= sound.data.size(); i += sampleBytes) {
    const double gain = gains[(i % frame) / sampleBytes];
    if (sampleBytes == 1) {
      // 8-bit samples are unsigned around 128.
      const double value = (sound.data[i] - 128) * gain;
      sound.data[i] = static_cast<uint8_t>(std::lround(std::clamp(value, -128.0, 127.0)) + 128);
    } else {
      const auto raw = static_cast<int16_t>(sound.data[i] | sound.data[i + 1] << 8);
      const auto value = static_cast<int16_t>(std::lround(std::clamp(raw * gain, -32768.0, 32767.0)));
      sound.data[i] = static_cast<uint8_t>(value & 0xFF);
      sound.data[i + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    }
  }
}

}  // namespace sound
