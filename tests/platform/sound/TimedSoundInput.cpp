/*
 * Simulates a recording device whose sound follows from the steady clock: Record works out how
 * many frames should exist by now and appends the missing ones to m_partial, from which ReadBlocks
 * cuts whole blocks. The timer descriptor only wakes whoever polls it; its expiries are never
 * counted. Open prepares the format and the timer, Start and Stop bound a run, and the frame count
 * carries the tone on from one run to the next.
 */
#include "tests/platform/sound/TimedSoundInput.h"

#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cmath>
#include <numbers>

namespace soundtest {

base::Result<bool, sound::CaptureError> TimedSoundInput::Open(const std::string& name,
                                                              const sound::CaptureFormat& format, size_t blockBytes,
                                                              bool startNow) {
  // Reopening ends a run still going on, so that Start below does not take the input for one
  // already running.
  Close();
  device = name;
  m_timer = base::FileDescriptor(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC));
  if (!m_timer.IsOpen()) return base::Error<sound::CaptureError>{sound::CaptureError::CannotOpen, "no timer", ""};
  m_format = format;
  m_frameBytes = size_t(format.channels) * size_t(format.bitsPerSample / 8);
  // With 2 channels of 16 bits a frame is 4 bytes, so 16384 bytes make 4096 frames, about 186 ms
  // at 22050 Hz and half that at speed 2. A block must hold at least one frame, because ReadBlocks
  // advances by its size.
  m_blockFrames = blockBytes / m_frameBytes;
  m_period = std::chrono::nanoseconds(int64_t(1e9 * double(m_blockFrames) / format.sampleRate / m_speed));
  m_framesBeforeRun = 0;
  m_framesMade = 0;
  m_partial.clear();
  if (startNow) Start();
  return true;
}

std::vector<sound::PollDescriptor> TimedSoundInput::PollDescriptors() const {
  if (!IsOpen()) return {};
  return {{m_timer.Get(), POLLIN}};
}

void TimedSoundInput::Record() {
  if (!m_running) return;
  const double seconds = std::chrono::duration<double>(Clock::now() - m_runStart).count();
  // Counted from the start of the run and not from the last call, so rounding does not add up:
  // 0.05 s at 8000 Hz and speed 10 makes 4000 frames.
  const int64_t recorded = m_framesBeforeRun + int64_t(seconds * m_format.sampleRate * m_speed);
  const int bytesPerValue = m_format.bitsPerSample / 8;
  for (; m_framesMade < recorded; ++m_framesMade) {
    // The phase comes from the running frame number, so the tone has no break between blocks or
    // across a stop.
    const double v = 0.5 * std::sin(2 * std::numbers::pi * 1000.0 * double(m_framesMade) / m_format.sampleRate);
    for (int c = 0; c < m_format.channels; ++c) {
      if (bytesPerValue == 1) {
        m_partial.push_back(uint8_t(std::lround(128 + 127 * v)));
      } else {
        // Going through an unsigned value makes the shift below well behaved for negative samples:
        // -2 is 0xFFFE, stored as FE FF.
        const auto s = uint16_t(int16_t(std::lround(32767 * v)));
        m_partial.push_back(uint8_t(s & 0xFF));
        m_partial.push_back(uint8_t(s >> 8));
      }
    }
  }
}

std::vector<std::vector<uint8_t>> TimedSoundInput::ReadBlocks() {
  std::vector<std::vector<uint8_t>> blocks;
  if (!IsOpen()) return blocks;
  // The timer does not block, so the loop ends at the first read that finds no expiry.
  uint64_t expiries = 0;
  // Only to take the descriptor's readiness away; what is recorded follows from the clock.
  while (::read(m_timer.Get(), &expiries, sizeof expiries) == sizeof expiries) {
  }
  Record();
  const size_t block = m_blockFrames * m_frameBytes;
  size_t at = 0;
  // With blocks of 4 bytes and 10 bytes waiting, two blocks go out and 2 bytes stay for the next
  // call.
  for (; m_partial.size() - at >= block; at += block) {
    blocks.emplace_back(m_partial.begin() + std::ptrdiff_t(at), m_partial.begin() + std::ptrdiff_t(at + block));
  }
  m_partial.erase(m_partial.begin(), m_partial.begin() + std::ptrdiff_t(at));
  return blocks;
}

// Hands over everything not yet read, which is more than a block if ReadBlocks was not called in
// time. Works after Stop and Close too, as neither clears the bytes.
std::vector<uint8_t> TimedSoundInput::TakePartialBlock() {
  Record();
  return std::exchange(m_partial, {});
}

bool TimedSoundInput::Start() {
  // Starting twice succeeds without resetting the start of the run.
  if (!IsOpen() || m_running) return IsOpen();
  const auto period = timespec{time_t(m_period.count() / 1'000'000'000), long(m_period.count() % 1'000'000'000)};
  // The interval and the first expiry are the same, so the first wake-up comes one block after the
  // start.
  const itimerspec every{period, period};
  if (timerfd_settime(m_timer.Get(), 0, &every, nullptr) != 0) return false;
  m_runStart = Clock::now();
  m_running = true;
  return true;
}

bool TimedSoundInput::Stop() {
  if (!IsOpen()) return false;
  // Must come before m_running is cleared, since Record does nothing on a stopped input. Taking
  // over the frame count then keeps the pause out of the next run.
  Record();
  m_framesBeforeRun = m_framesMade;
  m_running = false;
  // An all-zero setting disarms the timer.
  const itimerspec none{};
  return timerfd_settime(m_timer.Get(), 0, &none, nullptr) == 0;
}

void TimedSoundInput::Close() {
  m_running = false;
  m_timer.Close();
}

}  // namespace soundtest
