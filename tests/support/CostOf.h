#pragma once
// What a call costs, measured by the process's own clocks rather than the wall: the CPU time it
// takes and how far it raises the peak of resident memory. The call runs in a forked child, so
// that its memory peak is its own and a runaway cannot take the test with it.
#include <cstdint>
#include <functional>

namespace testsupport {

struct Cost {
  bool finished = false;  // the child ran the work to its end and the work returned true
  double cpuSeconds = 0;  // user and system time of the work
  int64_t peakBytes = 0;  // rise of the peak resident memory above where the child started
};

Cost CostOf(const std::function<bool()>& work);

}  // namespace testsupport
