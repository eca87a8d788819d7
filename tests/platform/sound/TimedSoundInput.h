#pragma once
// A sound input with a clock, for the tests of durations and of sound against picture, which the
// file plugin cannot give: a timer descriptor (timerfd) expires once a block's time, and each
// expiry hands back one block of a 1 kHz tone. Stopping keeps the part of a block recorded since
// the last block, as a real device's owner does.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/FileDescriptor.h"
#include "platform/sound/WaveInput.h"

namespace soundtest {

class TimedSoundInput final : public sound::SoundInput {
 public:
  // speed: how many times faster than real time the blocks come.
  explicit TimedSoundInput(double speed = 1.0) : m_speed(speed) {}

  base::Result<bool, sound::CaptureError> Open(const std::string& device, const sound::CaptureFormat& format,
                                               size_t blockBytes, bool startNow) override;
  bool IsOpen() const override { return m_timer.IsOpen(); }
  std::vector<sound::PollDescriptor> PollDescriptors() const override;
  std::vector<std::vector<uint8_t>> ReadBlocks() override;
  std::vector<uint8_t> TakePartialBlock() override;
  bool Start() override;
  bool Stop() override;
  void Close() override;
  int Xruns() const override { return 0; }

  bool Running() const { return m_running; }
  // Sample frames handed out so far, blocks and part blocks.
  int64_t FramesMade() const { return m_framesMade; }
  std::string device;  // the name last opened

 private:
  using Clock = std::chrono::steady_clock;
  // Adds to the part block the tone recorded up to now, going on from where it stopped.
  void Record();

  double m_speed;
  base::FileDescriptor m_timer;
  sound::CaptureFormat m_format;
  size_t m_frameBytes = 0;
  size_t m_blockFrames = 0;
  std::chrono::nanoseconds m_period{0};
  Clock::time_point m_runStart;
  int64_t m_framesBeforeRun = 0;  // made in the runs before the one going on
  bool m_running = false;
  std::vector<uint8_t> m_partial;
  int64_t m_framesMade = 0;
};

}  // namespace soundtest
