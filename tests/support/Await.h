#pragma once
// Waiting in a test for what another thread, process or server does: the condition is polled
// until it holds or a deadline passes that a loaded two-core machine keeps, never for a short
// fixed time.
#include <chrono>
#include <functional>

namespace testsupport {

inline constexpr std::chrono::milliseconds kAwaitDeadline{30'000};

// Polls done every few milliseconds, running between first (a thread's event loop, say); true
// once done holds, false when the deadline passed before.
bool Await(const std::function<bool()>& done, const std::function<void()>& between = {},
           std::chrono::milliseconds deadline = kAwaitDeadline);

}  // namespace testsupport
