/*
 * Runs the real ALSA input against the generated tone device: whole blocks, starting and stopping,
 * pacing by the clock, and refusals. The recording tests open the device through OpenTone and skip
 * themselves when it gives a reason. They then alternate Wait and ReadBlocks in loops bounded by
 * tries or by time, so a silent device fails a test and does not hang it.
 */
#include "platform/sound/WaveInput.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/platform/sound/ToneDevice.h"

namespace sound {
namespace {

// Opens the tone device, or says why the test cannot run.
std::string OpenTone(WaveInput& input, const soundtest::ToneDevice& tone, const CaptureFormat& format, size_t block,
                     bool startNow) {
  // The tone's own problem is asked first, since without a tone there is no device to open. An
  // empty result means the input is open.
  if (!tone.Problem().empty()) return tone.Problem();
  auto opened = input.Open(soundtest::ToneDevice::kName, format, block, startNow);
  if (!opened) return "this ALSA has no file plugin: " + opened.error().message;
  return "";
}

TEST(WaveInput, HandsBackWholeBlocksOfTheRecordedTone) {
  soundtest::ToneDevice tone(22050, 16, 2, 2.0);
  WaveInput input;
  const CaptureFormat format{2, 22050, 16};
  // 2 channels of 2 bytes and 4096 frames make 16384 bytes, about 186 ms of sound.
  const size_t block = size_t{2} * 2 * 4096;
  if (const std::string why = OpenTone(input, tone, format, block, true); !why.empty()) GTEST_SKIP() << why;

  std::vector<uint8_t> sound;
  // Four blocks are about 0.74 s, well within the 2 s of the tone, so its end is not reached.
  for (int tries = 0; tries < 200 && sound.size() < 4 * block; ++tries) {
    input.Wait(50);
    for (auto& b : input.ReadBlocks()) {
      ASSERT_EQ(b.size(), block);
      sound.insert(sound.end(), b.begin(), b.end());
    }
  }
  ASSERT_GE(sound.size(), 4 * block);
  // One sign change more or less in 0.74 s moves the result by about 0.7 Hz, so 20 Hz allows for
  // the cut ends but not for lost or repeated blocks in number.
  EXPECT_NEAR(soundtest::ToneFrequency(sound, 22050, 2), 1000.0, 20.0);
  EXPECT_LT(input.TakePartialBlock().size(), block);
  EXPECT_EQ(input.Xruns(), 0);
}

TEST(WaveInput, GivesNothingUntilStartedAndNothingAfterStop) {
  soundtest::ToneDevice tone(11025, 8, 1, 2.0);
  WaveInput input;
  if (const std::string why = OpenTone(input, tone, {1, 11025, 8}, 1000, false); !why.empty()) GTEST_SKIP() << why;
  // An open but idle input already has descriptors to poll, although it gives no blocks.
  EXPECT_FALSE(input.PollDescriptors().empty());
  EXPECT_TRUE(input.ReadBlocks().empty());
  ASSERT_TRUE(input.Start());
  size_t got = 0;
  // A block of 1000 bytes lasts about 91 ms here, so the first rounds may bring none.
  for (int tries = 0; tries < 100 && got == 0; ++tries) {
    input.Wait(50);
    got = input.ReadBlocks().size();
  }
  EXPECT_GT(got, 0u);
  ASSERT_TRUE(input.Stop());
  EXPECT_TRUE(input.ReadBlocks().empty());
}

TEST(WaveInput, ADeviceWithoutTimingIsPacedByTheClock) {
  // The tone device is a file over ALSA's null plugin, which has sound ready at every moment.
  soundtest::ToneDevice tone(22050, 16, 2, 1.0);
  WaveInput input;
  const size_t block = size_t{2} * 2 * 4096;
  if (const std::string why = OpenTone(input, tone, {2, 22050, 16}, block, true); !why.empty()) GTEST_SKIP() << why;
  const auto t0 = std::chrono::steady_clock::now();
  int64_t frames = 0;
  while (std::chrono::steady_clock::now() - t0 < std::chrono::milliseconds(600)) {
    input.Wait(50);
    for (auto& b : input.ReadBlocks()) frames += int64_t(b.size() / 4);
  }
  // Measured again, because the last wait may run past the 600 ms. For exactly 0.6 s the frames
  // must lie between 4724 and 17458; without pacing the count would go far beyond that.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  // The clock allows a block ahead and a hundredth; blocks are handed whole.
  EXPECT_LE(frames, int64_t(seconds * 22050 * 1.01) + 4096);
  // Allows 0.2 s for the start and one block not yet handed out.
  EXPECT_GE(frames, int64_t((seconds - 0.2) * 22050) - 4096);
}

TEST(WaveInput, RefusesAnUnknownDeviceAndAFormatItCannotHold) {
  soundtest::ToneDevice tone(11025, 8, 1, 0.5);
  WaveInput input;
  auto unknown = input.Open("no-such-input", {1, 11025, 8}, 1024, true);
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.error().kind, CaptureError::CannotOpen);
  // The same input is tried again after a failed Open. The name is known this time, so the error
  // must concern the format.
  auto wide = input.Open(soundtest::ToneDevice::kName, {1, 11025, 24}, 1024, true);
  ASSERT_FALSE(wide);
  EXPECT_EQ(wide.error().kind, CaptureError::FormatRefused);
  // A refused Open leaves the input closed, and reading it is harmless and empty.
  EXPECT_FALSE(input.IsOpen());
  EXPECT_TRUE(input.ReadBlocks().empty());
}

}  // namespace
}  // namespace sound
