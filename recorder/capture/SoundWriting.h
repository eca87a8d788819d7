#pragma once
// The sound of a recording: its format, the audio stream it is written to, and the click sounds
// mixed into the recorded blocks.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/WavFile.h"
#include "recorder/engine/AVIOutputFile.h"

namespace reelsp2 {

inline constexpr int kSoundWriteFailureString = 171;

// WAVEFORMATEX of PCM sound; the default is the recorder's until a format is set.
struct WaveFormatEx {
  uint16_t wFormatTag = 1;
  uint16_t nChannels = 1;
  uint32_t nSamplesPerSec = 11025;
  uint32_t nAvgBytesPerSec = 11025;
  uint16_t nBlockAlign = 1;
  uint16_t wBitsPerSample = 8;
  uint16_t cbSize = 0;

  static constexpr int32_t kSize = 18;
  std::string Bytes() const;
};

// The recording format and the device it is recorded from.
class CWave {
 public:
  // Rates 8000, 11025, 22050 and 44100 and 8 or 16 bits only: 1; anything else 0, and the
  // format stays as it was.
  int32_t SetWaveFormat(int32_t deviceId, int32_t channels, int32_t rate, int32_t bits);
  const WaveFormatEx& Format() const { return m_format; }
  int32_t DeviceId() const { return m_deviceId; }

 private:
  WaveFormatEx m_format;
  int32_t m_deviceId = -1;
};

AVIStreamHeader AudioStreamHeader(const WaveFormatEx& format);
// Creates the writer's audio stream with its format and header; before the writer's Init.
IMediaOutputStream* SetupAudioStream(IMediaOutput& writer, const WaveFormatEx& format);

struct ClickSound {
  std::vector<uint8_t> samples;
  int32_t sampleCount = 0;  // values, not frames
  int32_t position = -1;    // -1 idle, else the next value to mix
  bool Loaded() const { return sampleCount > 0; }
};

// A PCM WAVE file whose "fmt " chunk fits a WAVEFORMATEX; none when it cannot be read, is no PCM
// or has a larger format chunk.
std::optional<sound::WavSound> LoadWavFile(const std::string& path);
// "16-22050d.wav" for the down sound of 16-bit sound at 22050 Hz, "...u.wav" for the up sound.
std::string ClickSoundName(int bits, uint32_t rate, bool up);
// The click sound for a recording format at a volume in percent: none (not loaded) with a volume
// of 1 or less, a missing or unreadable file, or one whose sample size is not the recording's.
// Scaled values saturate.
ClickSound LoadClickSound(const std::string& folder, const WaveFormatEx& format, bool up, int32_t clickVolume);

// Adds the sound into the block's values from start on, saturating; start comes back as where the
// next sound may begin in this block (0 when this one goes on in the next block).
void MixClickSound(ClickSound& sound, uint8_t* block, int32_t blockSamples, int bits, int32_t& start);

enum class MouseClick { Down, Up, Other };
// Left and right buttons click (1 and 3 of the X display); the middle button and the wheel do not.
MouseClick MouseClickOfButton(int button, bool pressed);

// The sound half of a running recording, on the window's thread. Recorded sound is kept until
// the picture has reached it and written no further than the picture goes, so that a device that
// gives more sound than the recording lasts cannot fill the disk, and the two streams end together.
class SoundTrack {
 public:
  SoundTrack(const WaveFormatEx& format, int32_t clickVolume, const std::string& soundFolder);
  void Setup(IMediaOutput& writer);
  void NoteMouseClick(MouseClick click);
  // Mixes the clicks into the block and keeps a copy to write. Beyond a few seconds ahead of the
  // picture, sound is dropped: the picture would never reach it.
  void TakeBlock(std::vector<uint8_t>& block);
  // The silence of one frame at fpsPlay frames a second, kept as recorded sound is.
  void AddSilence(double fpsPlay);
  // Writes kept sound until the stream holds frames sample frames; throws what the writer throws.
  void WriteUpTo(int64_t frames);
  // At the end: the stream made exactly frames long, with silence after the sound when it is short.
  void Finish(int64_t frames);
  const WaveFormatEx& Format() const { return m_format; }
  ClickSound& DownSound() { return m_down; }
  ClickSound& UpSound() { return m_up; }

 private:
  WaveFormatEx m_format;
  ClickSound m_down;
  ClickSound m_up;
  IMediaOutputStream* m_stream = nullptr;
  std::vector<uint8_t> m_kept;  // whole sample frames not yet written
  int64_t m_written = 0;        // sample frames in the stream
};

}  // namespace reelsp2
