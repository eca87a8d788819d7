/*
 * Polls a condition on the calling thread, sleeping 5 ms between tries.
 */
#include "tests/support/Await.h"

#include <thread>

namespace testsupport {

bool Await(const std::function<bool()>& done, const std::function<void()>& between,
           std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    if (between) between();
    if (done()) return true;
    // Tested after done, so even a deadline of zero gives one try.
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace testsupport
