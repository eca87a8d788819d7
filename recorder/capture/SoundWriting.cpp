/*
 * Brings recorded sound and click sounds into one audio stream that ends with the picture. Setup
 * creates the stream; until then WriteUpTo and Finish write nothing. NoteMouseClick only rewinds a
 * click, TakeBlock mixes running clicks into a block and queues it in m_kept, and WriteUpTo moves
 * whole sample frames from there to the stream, counted in m_written. Finish drops what is left
 * over or pads with silence. Click positions count single values, the stream counts sample frames.
 */
#include "recorder/capture/SoundWriting.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Bytes.h"

namespace reelsp2 {

// Field by field, so no struct padding gets in: 2+2+4+4+2+2+2 makes the 18 bytes of kSize.
std::string WaveFormatEx::Bytes() const {
  std::string out;
  base::AppendU16(out, wFormatTag);
  base::AppendU16(out, nChannels);
  base::AppendU32(out, nSamplesPerSec);
  base::AppendU32(out, nAvgBytesPerSec);
  base::AppendU16(out, nBlockAlign);
  base::AppendU16(out, wBitsPerSample);
  base::AppendU16(out, cbSize);
  return out;
}

int32_t CWave::SetWaveFormat(int32_t deviceId, int32_t channels, int32_t rate, int32_t bits) {
  if (rate != 8000 && rate != 11025 && rate != 22050 && rate != 44100) return 0;
  if (bits != 8 && bits != 16) return 0;
  if (channels != 1 && channels != 2) return 0;
  m_deviceId = deviceId;
  m_format.wFormatTag = 1;
  m_format.nChannels = uint16_t(channels);
  m_format.nSamplesPerSec = uint32_t(rate);
  m_format.wBitsPerSample = uint16_t(bits);
  // 16 bits in stereo give 4 bytes a sample frame, and 88200 bytes a second at 22050 Hz.
  m_format.nBlockAlign = uint16_t(bits * channels / 8);
  m_format.nAvgBytesPerSec = uint32_t(rate) * m_format.nBlockAlign;
  m_format.cbSize = 0;
  return 1;
}

AVIStreamHeader AudioStreamHeader(const WaveFormatEx& format) {
  AVIStreamHeader h;
  h.fccType = FourCC("auds");
  h.dwInitialFrames = 2;
  // With dwRate as the sample rate, one unit of the stream is one sample frame, the unit WriteUpTo
  // counts in.
  h.dwScale = 1;
  h.dwRate = format.nSamplesPerSec;
  h.dwSuggestedBufferSize = 4096;
  h.dwQuality = 0;
  h.dwSampleSize = format.nBlockAlign;
  return h;
}

IMediaOutputStream* SetupAudioStream(IMediaOutput& writer, const WaveFormatEx& format) {
  WaveFormatEx f = format;
  f.cbSize = 0;
  const std::string bytes = f.Bytes();
  IMediaOutputStream* stream = writer.CreateAudioStream();
  stream->SetFormat(bytes.data(), WaveFormatEx::kSize);
  stream->SetStreamInfo(AudioStreamHeader(f));
  return stream;
}

std::optional<sound::WavSound> LoadWavFile(const std::string& path) {
  auto read = sound::ReadWav(path);
  if (!read || read.value().formatChunkBytes > uint32_t(WaveFormatEx::kSize)) return std::nullopt;
  return std::move(read.value());
}

std::string ClickSoundName(int bits, uint32_t rate, bool up) {
  return std::to_string(bits) + "-" + std::to_string(rate) + (up ? "u.wav" : "d.wav");
}

ClickSound LoadClickSound(const std::string& folder, const WaveFormatEx& format, bool up, int32_t clickVolume) {
  ClickSound click;
  if (clickVolume <= 1) return click;
  auto wav = LoadWavFile(folder + "/" + ClickSoundName(format.wBitsPerSample, format.nSamplesPerSec, up));
  // Values of another size would be mixed as the wrong type and run past the sound's end.
  if (!wav || wav->bitsPerSample != format.wBitsPerSample) return click;
  click.samples = std::move(wav->data);
  const int bytesPerValue = wav->bitsPerSample / 8;
  click.sampleCount = int32_t(click.samples.size() / size_t(bytesPerValue));
  if (clickVolume != 100) {
    const double gain = clickVolume / 100.0;
    for (int32_t i = 0; i < click.sampleCount; ++i) {
      if (bytesPerValue == 2) {
        uint8_t* p = &click.samples[size_t(i) * 2];
        // Half of 101 is 50.5 and becomes 51. The clamp comes before the narrowing, so loud values
        // saturate instead of wrapping.
        const double v = std::trunc(base::LoadI16(p) * gain + 0.5);
        const auto s = uint16_t(int16_t(std::clamp(v, -32768.0, 32767.0)));
        p[0] = uint8_t(s & 0xFF);
        p[1] = uint8_t(s >> 8);
      } else {
        // 8-bit sound rests at 128, so only the distance from it is scaled: 200 at 50 percent
        // gives 164.
        const double v = std::trunc((click.samples[size_t(i)] - 128) * gain + 0.5) + 128;
        click.samples[size_t(i)] = uint8_t(std::clamp(v, 0.0, 255.0));
      }
    }
  }
  return click;
}

void MixClickSound(ClickSound& sound, uint8_t* block, int32_t blockSamples, int bits, int32_t& start) {
  int32_t p = sound.position;
  int32_t i = start;
  for (; i < blockSamples; ++i, ++p) {
    if (p >= sound.sampleCount) break;
    if (bits == 16) {
      uint8_t* b = block + size_t(i) * 2;
      const int sum = base::LoadI16(&sound.samples[size_t(p) * 2]) + base::LoadI16(b);
      const auto s = uint16_t(int16_t(std::clamp(sum, -32768, 32767)));
      b[0] = uint8_t(s & 0xFF);
      b[1] = uint8_t(s >> 8);
    } else {
      const int sum = (sound.samples[size_t(p)] - 128) + (block[i] - 128);
      block[i] = uint8_t(std::clamp(sum, -128, 127) + 128);
    }
  }
  if (p < sound.sampleCount) {
    sound.position = p;
    start = 0;
    return;
  }
  sound.position = -1;
  // The next sound starts ten sound lengths after this one's end: 100 values ending at 100 give
  // 1100. If that lies beyond the block, the next sound mixes nothing now and keeps its position
  // for the following block.
  start = i + 10 * sound.sampleCount;
}

MouseClick MouseClickOfButton(int button, bool pressed) {
  if (button != 1 && button != 3) return MouseClick::Other;
  return pressed ? MouseClick::Down : MouseClick::Up;
}

// Both click files are read here, so NoteMouseClick has no file to wait for.
SoundTrack::SoundTrack(const WaveFormatEx& format, int32_t clickVolume, const std::string& soundFolder)
    : m_format(format),
      m_down(LoadClickSound(soundFolder, format, false, clickVolume)),
      m_up(LoadClickSound(soundFolder, format, true, clickVolume)) {}

void SoundTrack::Setup(IMediaOutput& writer) { m_stream = SetupAudioStream(writer, m_format); }

void SoundTrack::NoteMouseClick(MouseClick click) {
  ClickSound* sound = click == MouseClick::Down ? &m_down : click == MouseClick::Up ? &m_up : nullptr;
  // A second click while the sound still plays starts it over.
  if (sound != nullptr && sound->Loaded()) sound->position = 0;
}

namespace {
constexpr int64_t kMostSecondsKept = 10;
}

void SoundTrack::TakeBlock(std::vector<uint8_t>& block) {
  const int bytesPerValue = m_format.wBitsPerSample / 8;
  const auto samples = int32_t(block.size() / size_t(bytesPerValue));
  int32_t start = 0;
  // Down goes first; if it ends in this block, start holds the up sound back.
  if (m_down.position >= 0) MixClickSound(m_down, block.data(), samples, m_format.wBitsPerSample, start);
  if (m_up.position >= 0) MixClickSound(m_up, block.data(), samples, m_format.wBitsPerSample, start);
  const size_t whole = block.size() - block.size() % m_format.nBlockAlign;
  // With a format from CWave this is a whole number of sample frames, so cutting to it splits
  // none: 882000 bytes at 88200 a second.
  const size_t room = size_t(kMostSecondsKept * m_format.nAvgBytesPerSec);
  if (m_kept.size() >= room) return;
  m_kept.insert(m_kept.end(), block.begin(), block.begin() + ptrdiff_t(std::min(whole, room - m_kept.size())));
}

void SoundTrack::AddSilence(double fpsPlay) {
  if (fpsPlay <= 0) return;
  // Fractions are dropped: 11025 Hz at 10 frames a second gives 1102 of 1102.5.
  const auto frames = size_t(std::trunc(m_format.nSamplesPerSec / fpsPlay));
  m_kept.insert(m_kept.end(), frames * m_format.nBlockAlign, m_format.wBitsPerSample == 8 ? 128 : 0);
}

void SoundTrack::WriteUpTo(int64_t frames) {
  if (m_stream == nullptr || frames <= m_written || m_kept.empty()) return;
  const size_t bytes = size_t(std::min<int64_t>(frames - m_written, int64_t(m_kept.size() / m_format.nBlockAlign))) *
                       m_format.nBlockAlign;
  const uint32_t count = uint32_t(bytes / m_format.nBlockAlign);
  // If Write throws, neither m_written nor m_kept has changed.
  m_stream->Write(1, m_kept.data(), uint32_t(bytes), count);
  m_written += count;
  m_kept.erase(m_kept.begin(), m_kept.begin() + ptrdiff_t(bytes));
}

void SoundTrack::Finish(int64_t frames) {
  WriteUpTo(frames);
  // Sound past the picture's end goes; if WriteUpTo ran out of sound instead, the loop below fills
  // up with silence.
  m_kept.clear();
  if (m_stream == nullptr || frames <= m_written) return;
  // In pieces of a second at most, as recorded blocks are.
  while (m_written < frames) {
    const int64_t count = std::min<int64_t>(frames - m_written, m_format.nSamplesPerSec);
    // WriteUpTo takes all of this out again and raises m_written by count, so each round starts
    // empty and the loop ends.
    m_kept.assign(size_t(count) * m_format.nBlockAlign, m_format.wBitsPerSample == 8 ? 128 : 0);
    WriteUpTo(m_written + count);
  }
}

}  // namespace reelsp2
