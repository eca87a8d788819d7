// The engine's recordings with sound, from the tone device of the test configuration.
#include <gtest/gtest.h>

#include "recorder/capture/CaptureEngine.h"
#include "tests/platform/sound/ToneDevice.h"
#include "tests/recorder/capture/CaptureTestKit.h"
#include "tests/recorder/engine/AviTestKit.h"
#include "tests/recorder/kit/TestKit.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct SoundRig {
  soundtest::ToneDevice tone{22050, 16, 2, 2.0};
  testsupport::ScratchFolder folder;
  std::shared_ptr<capturetest::FakeScreenState> screen = std::make_shared<capturetest::FakeScreenState>();
  capturetest::TestHost host;
  reelsp2::CaptureEngine engine{host, capturetest::FakeScreen(screen)};
  std::string file = folder.File("movie.avi");
  reelsp2::CaptureSettings settings = capturetest::QuietSettings(file);

  SoundRig() {
    settings.RecSound = 1;
    settings.SoundChannels = 2;
    settings.SoundSampRate = 22050;
    settings.SoundSampSize = 16;
    settings.FPSPlay = 10;
  }
  std::vector<uint32_t> AudioChunkSizes() {
    const std::string bytes = testkit::ReadFile(file);
    std::vector<uint32_t> sizes;
    for (const avitest::Chunk& c : avitest::WalkRiff(bytes)) {
      if (c.id == "01wb") sizes.push_back(c.size);
    }
    return sizes;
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
  const std::string bytes = testkit::ReadFile(raw);
  EXPECT_NEAR(soundtest::ToneFrequency({bytes.begin(), bytes.end()}, 22050, 2), 1000.0, 20.0);
}

TEST(CaptureSound, ASingleFrameWhilePausedAddsOneFrameAndItsSilence) {
  SoundRig rig;
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Paused, rig.settings));
  rig.engine.OnSingleShot();
  rig.engine.OnSoundReady();
  rig.engine.StopRecording();
  EXPECT_EQ(capturetest::ReadAviFrames(rig.file).chunks.size(), 1u);
  EXPECT_EQ(rig.AudioChunkSizes(), std::vector<uint32_t>{8820u});
}

TEST(CaptureSound, SoundThatCannotStartIsReportedAndTheRecordingGoesOn) {
  SoundRig rig;
  rig.settings.SoundDevID = 57;
  ASSERT_TRUE(rig.engine.StartRecording(reelsp2::Recording, rig.settings));
  ASSERT_EQ(rig.host.messages.size(), 1u);
  EXPECT_NE(rig.host.messages[0].find("no sound"), std::string::npos) << rig.host.messages[0];
  rig.engine.GrabFrame();
  rig.host.Dispatch(rig.engine);
  rig.engine.StopRecording();
  EXPECT_EQ(rig.engine.framesWritten(), 1);
  EXPECT_TRUE(rig.AudioChunkSizes().empty());
}

}  // namespace
