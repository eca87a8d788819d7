/*
 * Calls a callback repeatedly on a worker thread, waiting before each call for the time the
 * previous one asked for. Start creates a timer descriptor and a wake descriptor and launches Run,
 * which arms the timer, polls both and makes the call; Kill writes to the wake descriptor to break
 * the poll, then joins. The atomic flag and the locked failure text are what other threads can
 * read while the chain runs.
 */
#include "platform/timer/FrameTimer.h"

#include "platform/base/FileDescriptor.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

namespace timer {

namespace {
timespec Now();
}

uint32_t MonotonicMilliseconds() {
  const timespec now = Now();
  return static_cast<uint32_t>(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

namespace {

timespec Now() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return now;
}

// Arms the clock for delayMs after `from`, the moment the previous wait ended, so that the time
// the callback took does not lengthen the period. A moment already past fires at once.
bool Arm(int fd, const timespec& from, int delayMs) {
  const int64_t ms = std::max(delayMs, FrameTimer::kMinimumDelayMs);
  // From 5 s 999000000 ns with a delay of 1500 ms, ns is 1499000000, so the deadline is 5 + 1 + 1
  // = 7 s and 499000000 ns.
  int64_t ns = int64_t(from.tv_nsec) + ms % 1000 * 1000000;
  itimerspec deadline{};
  deadline.it_value.tv_sec = from.tv_sec + time_t(ms / 1000 + ns / 1000000000);
  deadline.it_value.tv_nsec = long(ns % 1000000000);
  return ::timerfd_settime(fd, TFD_TIMER_ABSTIME, &deadline, nullptr) == 0;
}

}  // namespace

struct FrameTimer::Impl {
  base::FileDescriptor clock;
  base::FileDescriptor wake;
  std::thread thread;
  std::atomic<bool> running{false};
  mutable std::mutex failureLock;
  std::string failure;

  // The callback's wait, or nothing when it ends the chain or throws; nothing escapes the thread.
  std::optional<int> Call(const Callback& callback) {
    std::string message;
    try {
      return callback();
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
      message = "unknown error";
    }
    const std::lock_guard lock(failureLock);
    failure = message.empty() ? "unknown error" : message;
    return std::nullopt;
  }

  void Run(int firstDelayMs, Callback callback) {
    int delay = firstDelayMs;
    timespec from = Now();
    while (Arm(clock.Get(), from, delay)) {
      pollfd fds[2] = {{clock.Get(), POLLIN, 0}, {wake.Get(), POLLIN, 0}};
      const int n = ::poll(fds, 2, -1);
      // An interrupted poll arms again from the same moment, so the deadline does not move.
      if (n < 0 && errno == EINTR) continue;
      // The wake is tested before the clock, so a Kill that coincides with an expiry makes no
      // further call.
      if (n < 0 || (fds[1].revents & POLLIN) != 0) break;
      uint64_t expirations = 0;
      if (::read(clock.Get(), &expirations, sizeof expirations) != sizeof expirations) continue;
      from = Now();
      const std::optional<int> next = Call(callback);
      if (!next) break;
      delay = *next;
    }
    running.store(false, std::memory_order_release);
  }
};

FrameTimer::FrameTimer() : m(std::make_unique<Impl>()) {}

FrameTimer::~FrameTimer() { Kill(); }

bool FrameTimer::Start(int firstDelayMs, Callback callback) {
  // A chain that ended by itself still leaves a joinable thread, and assigning over one would
  // terminate the program.
  if (m->thread.joinable()) Kill();
  m->clock = base::FileDescriptor(::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC));
  m->wake = base::FileDescriptor(::eventfd(0, EFD_CLOEXEC));
  if (m->clock.Get() < 0 || m->wake.Get() < 0) return false;
  {
    const std::lock_guard lock(m->failureLock);
    m->failure.clear();
  }
  // Set before the thread exists: set afterwards, it could overwrite the false of a chain that
  // ended at once.
  m->running.store(true, std::memory_order_release);
  try {
    m->thread = std::thread([impl = m.get(), firstDelayMs, cb = std::move(callback)]() mutable {
      impl->Run(firstDelayMs, std::move(cb));
    });
  } catch (const std::system_error&) {
    m->running.store(false, std::memory_order_release);
    return false;
  }
  return true;
}

void FrameTimer::Kill() {
  if (!m->thread.joinable()) return;
  const uint64_t one = 1;
  (void)!::write(m->wake.Get(), &one, sizeof one);
  // The descriptors are closed only after the join, since Run polls them until it returns.
  m->thread.join();
  m->clock.Close();
  m->wake.Close();
}

bool FrameTimer::Running() const { return m->running.load(std::memory_order_acquire); }

std::string FrameTimer::Failure() const {
  const std::lock_guard lock(m->failureLock);
  return m->failure;
}

}  // namespace timer
