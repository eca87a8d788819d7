#pragma once
// A chain of one-shot timers on a thread of its own: each call of the callback says how long to
// wait before the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace timer {

// Milliseconds of the monotonic clock, wrapping at 2^32 like a tick count.
uint32_t MonotonicMilliseconds();

class FrameTimer {
 public:
  // Runs on the timer's thread; returns the wait in milliseconds before its next call, or nothing
  // to end the chain. An exception it throws ends the chain too, its message kept for Failure().
  using Callback = std::function<std::optional<int>()>;

  // Waits shorter than this are raised to it: a zero or negative wait would spin.
  static constexpr int kMinimumDelayMs = 1;

  FrameTimer();
  ~FrameTimer();  // kills the chain and joins the thread
  FrameTimer(const FrameTimer&) = delete;
  FrameTimer& operator=(const FrameTimer&) = delete;

  // Arms the first wait, after killing a chain that still runs; false when the thread or its
  // clock cannot be made.
  bool Start(int firstDelayMs, Callback callback);
  // Ends the chain and joins its thread; harmless when none runs. Never call it from the callback:
  // the callback ends the chain by returning nothing.
  void Kill();
  bool Running() const;
  // The message of the exception that ended the chain; empty when none did. Start clears it.
  std::string Failure() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m;
};

}  // namespace timer
