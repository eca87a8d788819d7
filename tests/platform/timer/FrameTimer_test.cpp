#include "platform/timer/FrameTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(FrameTimer, KeepsThePeriodWhateverTheCallbackTakes) {
  timer::FrameTimer t;
  std::atomic<int> calls{0};
  const uint32_t start = timer::MonotonicMilliseconds();
  std::atomic<uint32_t> last{0};
  ASSERT_TRUE(t.Start(40, [&]() -> std::optional<int> {
    // Most of the period spent in the callback must not stretch the period.
    std::this_thread::sleep_for(30ms);
    last = timer::MonotonicMilliseconds();
    if (++calls == 10) return std::nullopt;
    return 40;
  }));
  for (int i = 0; i < 500 && t.Running(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(calls.load(), 10);
  // 10 periods of 40 ms and the last callback's 30: 430 ms. A chain that waited after each
  // callback would take 700; the margin is for a busy machine.
  EXPECT_GE(last - start, 420u);
  EXPECT_LT(last - start, 620u);
}

TEST(FrameTimer, KillEndsAWaitAtOnceAndNoCallFollows) {
  timer::FrameTimer t;
  std::atomic<int> calls{0};
  ASSERT_TRUE(t.Start(60000, [&]() -> std::optional<int> {
    ++calls;
    return 60000;
  }));
  EXPECT_TRUE(t.Running());
  const auto before = std::chrono::steady_clock::now();
  t.Kill();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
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
  for (int i = 0; i < 500 && t.Running(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(calls.load(), 3);
  EXPECT_EQ(t.Failure(), "grab failed");
  // A new chain starts clean.
  ASSERT_TRUE(t.Start(5, []() -> std::optional<int> { return std::nullopt; }));
  for (int i = 0; i < 500 && t.Running(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(t.Failure(), "");
}

TEST(FrameTimer, ZeroAndNegativeWaitsAreRaisedToTheMinimum) {
  timer::FrameTimer t;
  std::atomic<int> calls{0};
  ASSERT_TRUE(t.Start(0, [&]() -> std::optional<int> {
    ++calls;
    return -50;
  }));
  std::this_thread::sleep_for(100ms);
  t.Kill();
  // Called again and again, but one call a millisecond at most, not a spinning loop. The lower
  // bound is loose: a loaded machine may not run the timer thread for most of the 100 ms.
  EXPECT_GE(calls.load(), 2);
  EXPECT_LE(calls.load(), 110);
}

}  // namespace
