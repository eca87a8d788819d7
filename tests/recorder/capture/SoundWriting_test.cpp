/*
 * Checks how a recording's sound is made and written: mixing clicks into recorded blocks, holding
 * the sound until the picture reaches it, matching lengths at the end, and loading click sounds
 * from WAV files. Tests with a SoundTrack set it up on an AVIOutputFile before Init, feed it
 * blocks or silence, then read the stream's length, counted in sample frames, or the file's bytes.
 * The last test sends a tone from a sound device through the same path and has outside programs
 * judge the result.
 */
#include "recorder/capture/SoundWriting.h"

#include <gtest/gtest.h>

#include "platform/base/Bytes.h"
#include "platform/sound/WaveInput.h"
#include "recorder/engine/SampleFileIO.h"
#include "tests/platform/sound/ToneDevice.h"
#include "tests/recorder/engine/AviTestKit.h"
#include "tests/recorder/kit/TestKit.h"
#include "tests/support/ScratchFolder.h"

namespace reelsp2 {
namespace {

// The cast to uint16_t keeps a negative value's bits, so Value16 reads the same number back.
std::vector<uint8_t> Values16(std::initializer_list<int16_t> values) {
  std::string bytes;
  for (int16_t v : values) base::AppendU16(bytes, uint16_t(v));
  return {bytes.begin(), bytes.end()};
}
// The index counts 16-bit values and not bytes, so i * 2 + 1 must lie within the vector.
int16_t Value16(const std::vector<uint8_t>& bytes, size_t i) { return base::LoadI16(&bytes[i * 2]); }

WaveFormatEx Format(int channels, int rate, int bits) {
  CWave wave;
  EXPECT_EQ(wave.SetWaveFormat(-1, channels, rate, bits), 1);
  return wave.Format();
}

TEST(SoundWriting, MixingSaturatesBothSampleSizes) {
  struct Case { int bits; int click; int recorded; int mixed; };
  // 16-bit values add up and stop at the limits: 30000 + 5000 gives 32767, not a wrapped negative.
  // 8-bit values are unsigned around 128, so one 128 comes off the sum: 130 + 140 - 128 = 142,
  // while 250 + 200 - 128 = 322 stops at 255 and 10 + 20 - 128 = -98 stops at 0.
  const Case cases[] = {{16, 30000, 5000, 32767}, {16, -30000, -5000, -32768}, {16, 1000, -300, 700},
                        {8, 250, 200, 255},       {8, 10, 20, 0},             {8, 130, 140, 142}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bits << "-bit " << c.click << " + " << c.recorded);
    ClickSound click;
    std::vector<uint8_t> block;
    if (c.bits == 16) {
      click.samples = Values16({int16_t(c.click)});
      block = Values16({int16_t(c.recorded)});
    } else {
      click.samples = {uint8_t(c.click)};
      block = {uint8_t(c.recorded)};
    }
    click.sampleCount = 1;
    click.position = 0;
    int32_t start = 0;
    MixClickSound(click, block.data(), 1, c.bits, start);
    EXPECT_EQ(c.bits == 16 ? Value16(block, 0) : block[0], c.mixed);
    // Position 0 is the start of a click and -1 means that none is playing; the single sample has
    // been used up.
    EXPECT_EQ(click.position, -1);
  }
}

TEST(SoundWriting, AClickInsideOneBlockIsHeardDownNowAndUpFromTheNextBlock) {
  avitest::MemoryFile file;
  AVIOutputFile writer;
  SoundTrack track(Format(1, 22050, 16), 0, "");
  track.DownSound().samples = Values16({100, 200});
  track.DownSound().sampleCount = 2;
  track.UpSound().samples = Values16({-7, -8, -9});
  track.UpSound().sampleCount = 3;
  // The stream is set up before Init, as in every test here with a track: an AVI file carries its
  // stream headers ahead of the data.
  track.Setup(writer);
  ASSERT_TRUE(writer.Init(&file));

  // Both clicks fall within one block. The down sound goes into this block, while the up sound is
  // only queued at position 0 and starts with the next; the Other click must disturb neither.
  track.NoteMouseClick(MouseClick::Down);
  track.NoteMouseClick(MouseClick::Up);
  track.NoteMouseClick(MouseClick::Other);
  std::vector<uint8_t> first = Values16({1, 1, 1, 1});
  // TakeBlock mixes into the caller's own vector, which is why the sums can be read from it: 1 +
  // 100, 1 + 200, then an untouched 1.
  track.TakeBlock(first);
  EXPECT_EQ(Value16(first, 0), 101);
  EXPECT_EQ(Value16(first, 1), 201);
  EXPECT_EQ(Value16(first, 2), 1);  // the up sound waits
  EXPECT_EQ(track.UpSound().position, 0);

  std::vector<uint8_t> second = Values16({0, 0, 0, 0});
  track.TakeBlock(second);
  EXPECT_EQ(writer.GetAudioOutput()->GetStreamInfo().dwLength, 0u) << "kept until the picture reaches it";
  // Two blocks of four mono frames are waiting, so a picture position of 8 frames releases both.
  track.WriteUpTo(8);
  EXPECT_EQ(Value16(second, 0), -7);
  EXPECT_EQ(Value16(second, 2), -9);
  EXPECT_EQ(Value16(second, 3), 0);
  EXPECT_EQ(track.UpSound().position, -1);
  EXPECT_EQ(writer.GetAudioOutput()->GetStreamInfo().dwLength, 8u);
}

TEST(SoundWriting, TheEndMakesTheSoundAsLongAsThePicture) {
  struct Case {
    const char* name;
    int32_t recordedFrames, pictureFrames;
  };
  // 2205 frames are a tenth of a second at 22050 Hz. Finish must drop 795 frames in the first
  // case, add 1205 of silence in the second and make all 2205 in the third, where the block handed
  // over is empty.
  for (const Case& c : {Case{"more sound than picture", 3000, 2205}, Case{"less", 1000, 2205}, Case{"none", 0, 2205}}) {
    avitest::MemoryFile file;
    AVIOutputFile writer;
    SoundTrack track(Format(1, 22050, 16), 0, "");
    track.Setup(writer);
    ASSERT_TRUE(writer.Init(&file));
    std::vector<uint8_t> block(size_t(c.recordedFrames) * 2, 7);
    track.TakeBlock(block);
    track.Finish(c.pictureFrames);
    EXPECT_EQ(writer.GetAudioOutput()->GetStreamInfo().dwLength, uint32_t(c.pictureFrames)) << c.name;
    // The sound is the file's only stream, hence 00; the 8 skips the chunk's id and size to reach
    // the first 16-bit value.
    const std::string kept = file.bytes.substr(file.bytes.find("00wb") + 8, 2);
    // The silent value is built by count because a literal of zero bytes would end at the first
    // one and compare as empty.
    EXPECT_EQ(kept, c.recordedFrames > 0 ? std::string("\x07\x07") : std::string(2, '\0')) << c.name;
  }
}

TEST(SoundWriting, FormatAndStreamHeaderOfTheRecording) {
  CWave wave;
  // 48000 Hz and 24 bits are refused. After that the object holds 11025 Hz, 8-bit mono and device
  // -1, with nothing of the refused request, not even its device 3.
  EXPECT_EQ(wave.SetWaveFormat(3, 2, 48000, 16), 0);
  EXPECT_EQ(wave.SetWaveFormat(3, 2, 22050, 24), 0);
  EXPECT_EQ(wave.Format().nSamplesPerSec, 11025u);
  EXPECT_EQ(wave.Format().wBitsPerSample, 8);
  EXPECT_EQ(wave.Format().nChannels, 1);
  EXPECT_EQ(wave.DeviceId(), -1);

  ASSERT_EQ(wave.SetWaveFormat(3, 2, 44100, 16), 1);
  const WaveFormatEx& f = wave.Format();
  // A frame is 2 channels of 2 bytes, so 4 bytes, and 44100 of them make 176400 bytes a second.
  EXPECT_EQ(f.nBlockAlign, 4);
  EXPECT_EQ(f.nAvgBytesPerSec, 176400u);
  EXPECT_EQ(wave.DeviceId(), 3);

  avitest::MemoryFile file;
  AVIOutputFile writer;
  IMediaOutputStream* stream = SetupAudioStream(writer, f);
  const std::string bytes = stream->GetFormat();
  // The 16 bytes of the plain PCM fields and the two-byte extra size that follows them in a
  // WAVEFORMATEX.
  ASSERT_EQ(bytes.size(), 18u);
  EXPECT_EQ(bytes, avitest::WaveFormat(2, 44100, 16));
  const AVIStreamHeader& h = stream->GetStreamInfo();
  EXPECT_EQ(h.fccType, FourCC("auds"));
  EXPECT_EQ(h.dwInitialFrames, 2u);
  // Rate over scale is 44100 units a second and a unit is one 4-byte frame, so dwLength counts
  // frames; it is 0 until sound is written.
  EXPECT_EQ(h.dwScale, 1u);
  EXPECT_EQ(h.dwRate, 44100u);
  EXPECT_EQ(h.dwSuggestedBufferSize, 4096u);
  EXPECT_EQ(h.dwSampleSize, 4u);
  EXPECT_EQ(h.fccHandler, 0u);
  EXPECT_EQ(h.dwLength, 0u);
}

TEST(SoundWriting, ASingleFrameWhilePausedGetsItsShareOfSilence) {
  for (int bits : {16, 8}) {
    avitest::MemoryFile file;
    AVIOutputFile writer;
    SoundTrack track(Format(2, 22050, bits), 0, "");
    track.Setup(writer);
    ASSERT_TRUE(writer.Init(&file));
    // The argument is the picture's frame rate: at 10 a second one picture lasts 22050 / 10 = 2205
    // sound frames.
    track.AddSilence(10.0);
    track.WriteUpTo(2205);
    EXPECT_EQ(writer.GetAudioOutput()->GetStreamInfo().dwLength, 2205u);
    // 8820 bytes for 16 bits and 4410 for 8.
    const uint32_t bytes = 2205u * 2 * uint32_t(bits / 8);
    const size_t chunk = file.bytes.find("00wb");
    ASSERT_NE(chunk, std::string::npos);
    EXPECT_EQ(avitest::U32At(file.bytes, int64_t(chunk) + 4), bytes);
    // Searching on from just past the first id shows that the silence went out as a single chunk.
    EXPECT_EQ(file.bytes.find("00wb", chunk + 4), std::string::npos);
    const std::string body = file.bytes.substr(chunk + 8, bytes);
    // Unsigned 8-bit sound rests at 0x80; zero bytes there would be the lowest value and not
    // silence.
    EXPECT_EQ(body, std::string(bytes, bits == 8 ? '\x80' : '\0'));
  }
}

// Builds a mono 22050 Hz WAV file in memory. The format fields take 16 bytes and are padded with
// zeros up to fmtSize, so a test can ask for a longer block.
std::string Wav(uint16_t tag, uint32_t fmtSize, uint16_t bits, const std::string& data) {
  std::string fmt;
  base::AppendU16(fmt, tag);
  base::AppendU16(fmt, 1);
  base::AppendU32(fmt, 22050);
  base::AppendU32(fmt, 22050u * bits / 8);
  base::AppendU16(fmt, uint16_t(bits / 8));
  base::AppendU16(fmt, bits);
  fmt.resize(fmtSize, '\0');
  std::string body = "WAVEfmt ";
  base::AppendU32(body, fmtSize);
  body += fmt + "data";
  base::AppendU32(body, uint32_t(data.size()));
  body += data;
  std::string out = "RIFF";
  // The RIFF size leaves out its own eight bytes. For three 16-bit samples and a 16-byte format it
  // is 8 + 4 + 16 + 8 + 6 = 42.
  base::AppendU32(out, uint32_t(body.size()));
  return out + body;
}

TEST(SoundWriting, ClickSoundsLoadOnlyAsPcmOfTheRecordingsSizeAndScaleSaturating) {
  testsupport::ScratchFolder folder;
  std::string data;
  for (int16_t v : {int16_t(20000), int16_t(-20000), int16_t(-3)}) base::AppendU16(data, uint16_t(v));
  const WaveFormatEx format = Format(1, 22050, 16);
  // The name picks the sound: bits, rate, then d for down or u for up. One file has a 16-byte
  // format block and the other 18, and both must load.
  testkit::WriteFile(folder.File("16-22050d.wav"), Wav(1, 16, 16, data));
  testkit::WriteFile(folder.File("16-22050u.wav"), Wav(1, 18, 16, data));

  struct Case { int32_t volume; int32_t count; int16_t first, second, third; };
  // Volume is in percent; 1 loads nothing and 100 leaves the values alone. Otherwise the figures
  // fit adding a half and cutting towards zero: at 50, -20000 becomes -9999.5 and then -9999; at
  // 200, -3 becomes -5.5 and then -5, while 40000 stops at 32767.
  const Case cases[] = {{1, 0, 0, 0, 0}, {100, 3, 20000, -20000, -3}, {50, 3, 10000, -9999, -1},
                        {200, 3, 32767, -32768, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    const ClickSound down = LoadClickSound(folder.Path(), format, false, c.volume);
    ASSERT_EQ(down.sampleCount, c.count);
    EXPECT_EQ(down.position, -1);
    // Nothing was loaded, so there are no samples to index.
    if (c.count == 0) continue;
    EXPECT_EQ(Value16(down.samples, 0), c.first);
    EXPECT_EQ(Value16(down.samples, 1), c.second);
    EXPECT_EQ(Value16(down.samples, 2), c.third);
  }
  EXPECT_TRUE(LoadClickSound(folder.Path(), format, true, 100).Loaded());
  // Not in the program's folder: not heard.
  EXPECT_FALSE(LoadClickSound(folder.File("elsewhere"), format, false, 100).Loaded());
  // An 8-bit recording does not take 16-bit sounds named for it.
  testkit::WriteFile(folder.File("8-22050d.wav"), Wav(1, 16, 16, data));
  // The name matches the 8-bit recording but the header inside says 16 bits, and the header
  // decides.
  EXPECT_FALSE(LoadClickSound(folder.Path(), Format(1, 22050, 8), false, 100).Loaded());
  // 8-bit values, unsigned around 128, saturate too when scaled up.
  testkit::WriteFile(folder.File("8-22050u.wav"), Wav(1, 16, 8, std::string{char(250), char(10), char(140)}));
  const ClickSound loud = LoadClickSound(folder.Path(), Format(1, 22050, 8), true, 200);
  // Scaling works on the distance from 128: 140 is 12 above and becomes 128 + 24 = 152, 250 would
  // reach 372 and stops at 255, and 10 would reach -108 and stops at 0.
  EXPECT_EQ(loud.samples, (std::vector<uint8_t>{255, 0, 152}));

  const std::string oversized = folder.File("oversized.wav");
  // Same PCM data as before; only the 20-byte format block makes it unacceptable.
  testkit::WriteFile(oversized, Wav(1, 20, 16, data));
  EXPECT_FALSE(LoadWavFile(oversized));
  const std::string notPcm = folder.File("alaw.wav");
  // With sox the refusal is tried on a real A-law file, without it on a bare header with format
  // tag 6; either way the tag is not PCM.
  if (testkit::HaveProgram("sox")) {
    ASSERT_EQ(testkit::Run({"sox", "-n", "-r", "22050", "-e", "a-law", "-c", "1", notPcm, "synth", "0.1", "sine", "500"})
                  .exitCode,
              0);
  } else {
    testkit::WriteFile(notPcm, Wav(6, 16, 8, "abcd"));
  }
  EXPECT_FALSE(LoadWavFile(notPcm));
}

TEST(SoundWriting, TheShippedClickSoundsLoadForEveryFormatARecordingCanHave) {
  const std::string folder = SOURCE_ROOT "/recorder/main/sounds";
  for (int bits : {8, 16}) {
    // With two sizes and two directions this asks for 16 files in the source tree, so a new rate
    // or size needs its sounds added there.
    for (int rate : {8000, 11025, 22050, 44100}) {
      for (bool up : {false, true}) {
        SCOPED_TRACE(ClickSoundName(bits, uint32_t(rate), up));
        const ClickSound click = LoadClickSound(folder, Format(2, rate, bits), up, 100);
        ASSERT_TRUE(click.Loaded());
        // A click, not a long sound: under a tenth of a second of stereo values.
        EXPECT_LT(click.sampleCount, rate / 5);
      }
    }
  }
}

TEST(SoundWriting, OnlyTheLeftAndRightButtonsClick) {
  struct Case { int button; bool pressed; MouseClick click; };
  // X numbers the buttons 1 left, 2 middle, 3 right, and uses 4 for the wheel.
  const Case cases[] = {{1, true, MouseClick::Down}, {1, false, MouseClick::Up},   {3, true, MouseClick::Down},
                        {3, false, MouseClick::Up},  {2, true, MouseClick::Other}, {4, true, MouseClick::Other}};
  for (const Case& c : cases) EXPECT_EQ(MouseClickOfButton(c.button, c.pressed), c.click) << c.button << c.pressed;
}

TEST(SoundWriting, ARecordedToneReachesTheFileAsPcm) {
  soundtest::ToneDevice tone(22050, 16, 2, 2.0);
  if (!tone.Problem().empty()) GTEST_SKIP() << tone.Problem();
  if (!testkit::HaveProgram("ffprobe") || !testkit::HaveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
  const WaveFormatEx format = Format(2, 22050, 16);
  sound::WaveInput input;
  // The block size is in bytes: 2 channels of 2 bytes by 4096 frames, 16384 in all. The frame
  // counts below rely on that 4096.
  auto opened = input.Open(soundtest::ToneDevice::kName, {2, 22050, 16}, size_t{2} * 2 * 4096, true);
  if (!opened) GTEST_SKIP() << "this ALSA has no file plugin: " << opened.error().message;

  testsupport::ScratchFolder folder;
  const std::string path = folder.File("tone.avi");
  {
    // The file is declared before the writer and so outlives it, and the inner scope ends both
    // before ffprobe opens the path.
    SampleFileIO file(path);
    AVIOutputFile writer;
    SoundTrack track(format, 0, "");
    track.Setup(writer);
    ASSERT_TRUE(writer.Init(&file));
    int blocks = 0;
    // The limit on tries makes a device that delivers nothing fail the check below and not hang
    // the test. One read may return several blocks, so more than four can arrive.
    for (int tries = 0; tries < 200 && blocks < 4; ++tries) {
      input.Wait(50);
      for (auto& block : input.ReadBlocks()) {
        track.TakeBlock(block);
        ++blocks;
      }
    }
    ASSERT_GE(blocks, 4);
    // The picture is given exactly the length of the recorded sound, so there is nothing to cut or
    // pad.
    track.Finish(int64_t(blocks) * 4096);
    writer.Finalize();
  }
  const auto probe = testkit::Run({"ffprobe", "-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels",
                                   "-of", "default=noprint_wrappers=1", path});
  EXPECT_NE(probe.out.find("codec_name=pcm_s16le"), std::string::npos) << probe.out << probe.err;
  EXPECT_NE(probe.out.find("sample_rate=22050"), std::string::npos) << probe.out;
  EXPECT_NE(probe.out.find("channels=2"), std::string::npos) << probe.out;

  const std::string raw = folder.File("tone.raw");
  // Copying the codec takes the samples out unconverted, so the raw file holds what the AVI
  // stored.
  ASSERT_EQ(testkit::Run({"ffmpeg", "-v", "error", "-i", path, "-f", "s16le", "-acodec", "copy", raw}).exitCode, 0);
  const std::string bytes = testkit::ReadFile(raw);
  // At least four blocks of 4096 frames, each frame 4 bytes: 65536 bytes.
  ASSERT_GE(bytes.size(), 4u * 4 * 4096);
  // Bytes out of place or channels mixed up would move the measured frequency away from the tone's
  // 1000 Hz.
  EXPECT_NEAR(soundtest::SoxFrequency(raw, 22050, 2), 1000.0, 20.0);
}

}  // namespace
}  // namespace reelsp2
