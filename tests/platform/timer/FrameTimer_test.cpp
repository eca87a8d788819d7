#include "platform/timer/FrameTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>

#include "tests/support/Await.h"

namespace {

using namespace std::chrono_literals;

TEST(FrameTimer, KeepsThePeriodWhateverTheCallbackTakes) {
  timer::FrameTimer t;
  constexpr int kCalls = 10;
  std::atomic<int> calls{0};
  const uint32_t start = timer::MonotonicMilliseconds();
  // When each callback began and ended; written by the timer's thread, read once it has stopped.
  std::array<uint32_t, kCalls> began{}, ended{};
  ASSERT_TRUE(t.Start(40, [&]() -> std::optional<int> {
    const int call = calls;
    began[size_t(call)] = timer::MonotonicMilliseconds();
    // Most of the period spent in the callback must not stretch the period.
    std::this_thread::sleep_for(30ms);
    ended[size_t(call)] = timer::MonotonicMilliseconds();
    if (++calls == kCalls) return std::nullopt;
    return 40;
  }));
  ASSERT_TRUE(testsupport::Await([&] { return !t.Running(); }));
  EXPECT_EQ(calls.load(), kCalls);
  // Never early: 10 periods of 40 ms and the last callback's 30 take 430 ms at least.
  EXPECT_GE(ended.back() - start, 420u);
  // A chain that waited a period after each callback would leave 40 ms between one's end and the
  // next one's start, however idle the machine; this one waits 10, and none when it is behind,
  // which a busy machine only makes more likely.
  uint32_t shortestGap = UINT32_MAX;
  for (size_t k = 1; k < kCalls; ++k) shortestGap = std::min(shortestGap, began[k] - ended[k - 1]);
  EXPECT_LT(shortestGap, 35u);
}

TEST(FrameTimer, KillEndsAWaitAtOnceAndNoCallFollows) {
  timer::FrameTimer t;
  std::atomic<int> calls{0};
  // A wait of an hour, which the kill ends long before.
  ASSERT_TRUE(t.Start(3'600'000, [&]() -> std::optional<int> {
    ++calls;
    return 3'600'000;
  }));
  EXPECT_TRUE(t.Running());
  const auto before = std::chrono::steady_clock::now();
  t.Kill();
  EXPECT_LT(std::chrono::steady_clock::now() - before, testsupport::kAwaitDeadline);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(calls.load(), 0);
  t.Kill();  // a second kill is harmless
}

TEST(FrameTimer, ACallbackThatThrowsEndsTheChainWithItsMessage) {
  timer::FrameTimer t;
  std::atomic<int> calls{0};
  ASSERT_TRUE(t.Start(5, [&]() -> std::optional<int> {
    if (++calls == 3) throw std::runtime_error("grab failed");
    return 5;
  }));
  EXPECT_TRUE(testsupport::Await([&] { return !t.Running(); }));
  EXPECT_EQ(calls.load(), 3);
  EXPECT_EQ(t.Failure(), "grab failed");
  // A new chain starts clean.
  ASSERT_TRUE(t.Start(5, []() -> std::optional<int> { return std::nullopt; }));
  EXPECT_TRUE(testsupport::Await([&] { return !t.Running(); }));
  EXPECT_EQ(t.Failure(), "");
}

TEST(FrameTimer, ZeroAndNegativeWaitsAreRaisedToTheMinimum) {
  timer::FrameTimer t;
  std::atomic<int> calls{0};
  const auto begin = std::chrono::steady_clock::now();
  ASSERT_TRUE(t.Start(0, [&]() -> std::optional<int> {
    ++calls;
    return -50;
  }));
  // Called again and again,
  EXPECT_TRUE(testsupport::Await([&] { return calls >= 5; }));
  std::this_thread::sleep_for(50ms);
  t.Kill();
  // but one call a millisecond at most, not a spinning loop: however little of the time the
  // timer's thread ran, it cannot have made more calls than milliseconds went by.
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
  EXPECT_LE(calls.load(), elapsed.count() + 10);
}

}  // namespace
