/*
 * Checks the WAV parser, the volume scaling and the player against files built in memory. Wav
 * assembles a small file from its arguments, and each parser test varies one of them to reach a
 * certain result or error. The player test looks only at the time taken, so it needs no sound
 * device.
 */
#include "platform/sound/WavFile.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/base/TextFile.h"
#include "platform/sound/WavPlayer.h"
#include "tests/support/ScratchFolder.h"

namespace sound {
namespace {

// Lowest byte first, as WAV files store numbers: 8000 is 0x1F40 and becomes 40 1F 00 00.
std::string U32(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
          static_cast<char>(v >> 24)};
}
std::string U16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// A WAV file of the given format around the data bytes; an odd "LIST" chunk before the data shows
// that chunks are skipped with their padding.
std::string Wav(uint16_t format, uint16_t channels, uint16_t bits, const std::string& data, uint32_t dataSize) {
  // The rate is fixed at 8000 Hz; the byte rate and frame size follow from the arguments, 32000
  // and 4 for 16-bit stereo.
  std::string fmt = U16(format) + U16(channels) + U32(8000) + U32(8000u * channels * bits / 8) +
                    U16(static_cast<uint16_t>(channels * bits / 8)) + U16(bits);
  // dataSize is written as given, whatever the length of data, so that a test can claim more bytes
  // than there are.
  std::string body = "WAVEfmt " + U32(16) + fmt + "LIST" + U32(3) + "abc" + std::string(1, '\0') + "data" +
                     U32(dataSize) + data;
  return "RIFF" + U32(static_cast<uint32_t>(body.size())) + body;
}

TEST(WavFile, ReadsTheFormatAndWholeFramesOfTheData) {
  // Stereo 16-bit: left 1000, right -1000, then half a frame that is dropped.
  const std::string data = U16(1000) + U16(static_cast<uint16_t>(-1000)) + U16(7);
  auto sound = ParseWav(Wav(1, 2, 16, data, static_cast<uint32_t>(data.size())));
  ASSERT_TRUE(sound) << sound.error().message;
  EXPECT_EQ(sound->channels, 2);
  EXPECT_EQ(sound->bitsPerSample, 16);
  EXPECT_EQ(sound->sampleRate, 8000u);
  // Of the 6 data bytes, one 4-byte frame is whole; the last 2 do not count toward the size or the
  // duration.
  EXPECT_EQ(sound->data.size(), 4u);
  EXPECT_DOUBLE_EQ(sound->Seconds(), 1.0 / 8000);
}

TEST(WavFile, RefusesWhatIsNoPlainSound) {
  struct Case {
    const char* name;
    std::string bytes;
    WavError kind;
  };
  const std::string data(8, '\x10');
  // Each case departs from a good file in one respect. RIFX replaces just the signature, and the
  // cut case claims 800 bytes but holds 8. The format chunk ends at byte 36, so cutting at 44
  // leaves only the header of the LIST chunk and no data chunk.
  const Case cases[] = {
      {"no RIFF", "RIFX" + Wav(1, 1, 8, data, 8).substr(4), WavError::NotWav},
      {"too short", "RIFF", WavError::NotWav},
      {"compressed", Wav(2, 1, 8, data, 8), WavError::NotPcm},
      {"24-bit", Wav(1, 1, 24, data, 8), WavError::NotPcm},
      {"six channels", Wav(1, 6, 16, data, 8), WavError::NotPcm},
      {"data cut short", Wav(1, 1, 8, data, 800), WavError::Truncated},
      {"no data chunk", Wav(1, 1, 8, "", 0).substr(0, 44), WavError::Truncated},
  };
  for (const Case& c : cases) {
    auto sound = ParseWav(c.bytes);
    ASSERT_FALSE(sound) << c.name;
    EXPECT_EQ(sound.error().kind, c.kind) << c.name;
    EXPECT_FALSE(sound.error().message.empty()) << c.name;
  }
  EXPECT_EQ(ReadWav("/no/such/file.wav").error().kind, WavError::CannotRead);
}

TEST(WavFile, VolumeScalesEachChannelByItsWord) {
  WavSound stereo{2, 16, 8000, {}};
  const std::string data = U16(16000) + U16(static_cast<uint16_t>(-16000));
  stereo.data.assign(data.begin(), data.end());
  // The low 16 bits are the left volume and the high 16 the right: 0x8000 of 0x10000 halves 16000
  // to 8000, while 0xFFFF must leave -16000 unchanged.
  ApplyVolume(stereo, 0xFFFF8000);  // left at half, right full
  EXPECT_EQ(static_cast<int16_t>(stereo.data[0] | stereo.data[1] << 8), 8000);
  EXPECT_EQ(static_cast<int16_t>(stereo.data[2] | stereo.data[3] << 8), -16000);

  WavSound mono{1, 8, 8000, {228, 28, 128}};
  ApplyVolume(mono, 0x00001000);  // 1/16 of the level: samples move toward the 128 midpoint
  // 228 is 100 above the midpoint, and 100 / 16 = 6.25 gives 128 + 6; 28 is 100 below and gives
  // 128 - 6. The 128 stays silent.
  EXPECT_EQ(mono.data, (std::vector<uint8_t>{134, 122, 128}));
}

TEST(WavPlayer, PlayingWithoutADeviceOrFileReturnsWithinTheSoundsLength) {
  testsupport::ScratchFolder folder;
  const std::string data(8000, '\x80');  // one second of 8-bit silence
  ASSERT_TRUE(base::WriteBytes(folder.File("s.wav"), Wav(1, 1, 8, data, 8000)));
  const auto begin = std::chrono::steady_clock::now();
  PlayWavFile(folder.File("s.wav"), PlayMode::Sync);
  PlayWavFile(folder.File("missing.wav"), PlayMode::Sync);
  PlayWavFile(folder.File("s.wav"), PlayMode::Async);
  PlayWavFile(folder.File("s.wav"), PlayMode::Sync);
  // The three plays of the one-second file come to three seconds at most, which leaves room on a
  // slow machine yet catches a player that hangs.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
}

}  // namespace
}  // namespace sound
