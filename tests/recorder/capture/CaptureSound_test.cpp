// The engine's recordings with sound: from the tone device of the test configuration, and from a
// clocked input for what takes real time.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cmath>

#include "recorder/capture/CaptureEngine.h"
#include "tests/platform/sound/TimedSoundInput.h"
#include "tests/platform/sound/ToneDevice.h"
#include "tests/recorder/capture/CaptureTestKit.h"
#include "tests/recorder/engine/AviTestKit.h"
#include "tests/recorder/kit/TestKit.h"
#include "tests/support/ScratchFolder.h"

namespace {

std::vector<uint32_t> ChunkSizes(const std::string& file, const std::string& prefix) {
  const std::string bytes = testkit::ReadFile(file);
  std::vector<uint32_t> sizes;
  for (const avitest::Chunk& c : avitest::WalkRiff(bytes)) {
    if (c.id.size() == 4 && c.id.compare(0, prefix.size(), prefix) == 0) sizes.push_back(c.size);
  }
  return sizes;
}

struct SoundRig {
  soundtest::ToneDevice tone{22050, 16, 2, 2.0};
  testsupport::ScratchFolder folder;
  std::shared_ptr<capturetest::FakeScreenState> screen = std::make_shared<capturetest::FakeScreenState>();
  capturetest::TestHost host;
  // Set when the rig records from the clocked input rather than the tone device.
  soundtest::TimedSoundInput* timed = nullptr;
  reelsp2::CaptureEngine engine;
  std::string file = folder.File("movie.avi");
  reelsp2::RecorderSettings settings = capturetest::QuietSettings(file);

  explicit SoundRig(double timedSpeed = 0)
      : engine(host, capturetest::FakeScreen(screen), [this, timedSpeed]() -> std::unique_ptr<sound::SoundInput> {
          if (timedSpeed == 0) return reelsp2::MakeWaveInput();
          auto input = std::make_unique<soundtest::TimedSoundInput>(timedSpeed);
          timed = input.get();
          return input;
        }) {
    settings.RecSound = 1;
    settings.SoundChannels = 2;
    settings.SoundSampRate = 22050;
    settings.SoundSampSize = 16;
    settings.FPSPlay = 10;
  }
  std::vector<uint32_t> AudioChunkSizes() { return ChunkSizes(file, "01wb"); }
  // Sample frames of the file's sound and its video chunks, dropped frames included.
  int64_t AudioFrames() {
    int64_t bytes = 0;
    for (uint32_t size : AudioChunkSizes()) bytes += size;
    return bytes / (settings.SoundChannels * settings.SoundSampSize / 8);
  }
  size_t VideoChunks() { return ChunkSizes(file, "00d").size(); }

  // The window's side for a while: sound read when its descriptor is ready, posted frames written.
  void Run(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end && engine.RecordState() != reelsp2::Stopped) {
      std::vector<pollfd> fds;
      for (const sound::PollDescriptor& d : engine.SoundDescriptors()) fds.push_back({d.fd, d.events, 0});
      if (poll(fds.data(), fds.size(), 5) > 0) engine.OnSoundReady();
      host.Dispatch(engine);
    }
  }
};

TEST(CaptureSound, TheStopWritesTheRecordedSoundBeforeTheFileIsFinished) {
  SoundRig rig;
  if (!rig.tone.Problem().empty()) GTEST_SKIP() << rig.tone.Problem();
  if (!testkit::HaveProgram("ffprobe")) GTEST_SKIP() << "ffprobe is not installed";
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  if (!rig.host.messages.empty()) GTEST_SKIP() << "this ALSA has no file plugin: " << rig.host.messages[0];
  EXPECT_FALSE(rig.engine.SoundDescriptors().empty());
  rig.engine.GrabFrame();
  rig.host.Dispatch(rig.engine);
  // No block was taken while recording: all of them come from the flush.
  rig.engine.StopRecording();
  EXPECT_EQ(rig.host.messages, std::vector<std::string>{});

  const std::vector<uint32_t> sizes = rig.AudioChunkSizes();
  ASSERT_FALSE(sizes.empty());
  for (uint32_t size : sizes) EXPECT_EQ(size % 4, 0u);
  const auto probe = testkit::Run({"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                                   "stream=codec_name,sample_rate,channels", "-of", "default=noprint_wrappers=1",
                                   rig.file});
  EXPECT_EQ(probe.out, "codec_name=pcm_s16le\nsample_rate=22050\nchannels=2\n") << probe.err;
  const std::string raw = rig.folder.File("sound.raw");
  ASSERT_EQ(testkit::Run({"ffmpeg", "-v", "error", "-i", rig.file, "-map", "0:a", "-f", "s16le", "-acodec", "copy", raw})
                .exitCode,
            0);
  ASSERT_FALSE(testkit::ReadFile(raw).empty());
  EXPECT_NEAR(soundtest::SoxFrequency(raw, 22050, 2), 1000.0, 20.0);
}

TEST(CaptureSound, ASingleFrameWhilePausedAddsOneFrameAndItsSilence) {
  SoundRig rig(1.0);
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Paused, rig.settings));
  EXPECT_FALSE(rig.timed->Running());
  rig.engine.OnSingleShot();
  rig.engine.OnSoundReady();
  rig.engine.StopRecording();
  EXPECT_EQ(capturetest::ReadAviFrames(rig.file).chunks.size(), 1u);
  EXPECT_EQ(rig.AudioChunkSizes(), std::vector<uint32_t>{8820u});
}

TEST(CaptureSound, SoundThatCannotStartIsReportedAndTheRecordingGoesOnWithoutAnAudioStream) {
  SoundRig rig;
  rig.settings.SoundDevID = 57;
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  // On the status line: a box would hold up a recording started by another program.
  EXPECT_EQ(rig.host.messages, std::vector<std::string>{});
  ASSERT_EQ(rig.host.statusLines.size(), 1u);
  EXPECT_NE(rig.host.statusLines[0].find("No sound: the sound input plughw:57 cannot be opened."), std::string::npos) << rig.host.statusLines[0];
  EXPECT_FALSE(rig.engine.HasSound());
  rig.engine.GrabFrame();
  rig.host.Dispatch(rig.engine);
  rig.engine.OnSoundReady();
  rig.engine.StopRecording();
  EXPECT_EQ(rig.engine.framesWritten(), 1);
  EXPECT_EQ(testkit::ReadFile(rig.file).find("auds"), std::string::npos);
  const auto probe = testkit::Run({"ffprobe", "-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0",
                                   rig.file});
  if (probe.exitCode == 0) {
    EXPECT_EQ(probe.out, "video\n");
  }
}

// Sound and picture of a recording that runs on the real clocks: 16384-byte blocks of 4096 frames
// (0.186 s) at 22050 Hz stereo, 10 frames a second. Sound from a device whose clock runs fast or
// slow still lasts as long as the picture, within a frame.
TEST(CaptureSound, SoundLastsAsLongAsThePictureWithinAFrame) {
  struct Case {
    const char* name;
    int recordMs, pauseMs;
    double speed;  // of the device's clock against the real one
  };
  const Case cases[] = {{"straight through", 1500, 0, 1.0},
                        {"with a pause", 700, 500, 1.0},
                        {"a device three times too fast", 1000, 0, 3.0},
                        {"a device at half speed", 1000, 0, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundRig rig(c.speed);
    rig.settings.FPS = 10;
    rig.settings.FPSPlay = 10;
    rig.settings.RecordCursor = 0;
    const double block = 4096.0 / 22050, frame = 0.1;
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
    ASSERT_TRUE(rig.engine.HasSound());
    EXPECT_EQ(rig.timed->device, "default");
    rig.Run(std::chrono::milliseconds(c.recordMs));
    double paused = 0;
    if (c.pauseMs > 0) {
      const auto p0 = std::chrono::steady_clock::now();
      rig.engine.SetRecordState(reelsp2::Paused);
      EXPECT_FALSE(rig.timed->Running());
      rig.Run(std::chrono::milliseconds(c.pauseMs));
      rig.engine.SetRecordState(reelsp2::Recording);
      paused = std::chrono::duration<double>(std::chrono::steady_clock::now() - p0).count();
      rig.Run(std::chrono::milliseconds(c.recordMs));
    }
    rig.engine.StopRecording();
    const double recorded = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() - paused;
    ASSERT_EQ(rig.host.messages, std::vector<std::string>{});

    const double sound = double(rig.AudioFrames()) / 22050;
    const double picture = double(rig.VideoChunks()) / rig.settings.FPSPlay;
    EXPECT_NEAR(sound, picture, frame) << "recorded " << recorded;
    EXPECT_NEAR(sound, recorded, block + frame) << "picture " << picture;
  }
}

TEST(CaptureSound, SoundFromADeviceWithoutTimingLastsAsLongAsThePicture) {
  // The tone device is a file over ALSA's null plugin: it has sound ready at every moment.
  SoundRig rig;
  if (!rig.tone.Problem().empty()) GTEST_SKIP() << rig.tone.Problem();
  rig.settings.FPS = 10;
  rig.settings.FPSPlay = 10;
  rig.settings.RecordCursor = 0;
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  if (!rig.engine.HasSound()) GTEST_SKIP() << "this ALSA has no file plugin";
  rig.Run(std::chrono::milliseconds(800));
  rig.engine.StopRecording();
  ASSERT_EQ(rig.host.messages, std::vector<std::string>{});
  const double sound = double(rig.AudioFrames()) / 22050;
  const double picture = double(rig.VideoChunks()) / rig.settings.FPSPlay;
  EXPECT_GT(picture, 0.3);
  EXPECT_NEAR(sound, picture, 0.1);
}

TEST(CaptureSound, AFailedSoundWriteStopsTheRecordingWithItsMessageOnce) {
  testsupport::ScratchFolder folder;
  const std::string file = folder.File("full.avi");
  // A file-size limit plays the full disk, in a child process of its own; the reserve file fits.
  const int code = testkit::InChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1'000'000, 1'000'000};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    SoundRig rig(50.0);
    rig.settings.AVIFileName = file;
    // Sound goes no further than the picture: frames fast and played slowly make a long one.
    rig.settings.FPS = 100;
    rig.settings.FPSPlay = 1;
    rig.settings.RecordCursor = 0;
    if (!rig.engine.StartRecording(reelsp2::Recording, rig.settings)) return 11;
    rig.Run(std::chrono::seconds(5));
    if (rig.engine.RecordState() != reelsp2::Stopped) return 12;
    if (rig.host.messages.empty() || rig.host.messages[0] != "string 171") return 13;
    return std::count(rig.host.messages.begin(), rig.host.messages.end(), "string 171") == 1 ? 0 : 14;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
