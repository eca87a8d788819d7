/*
 * Forks a child that takes resource readings before and after the work and sends the differences
 * through a pipe as the bytes of a Cost. A failed step gives the default Cost, whose finished is
 * false.
 */
#include "tests/support/CostOf.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

double CpuSeconds(const rusage& usage) {
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

Cost CostOf(const std::function<bool()>& work) {
  int ends[2];
  if (::pipe(ends) != 0) return {};
  const pid_t child = ::fork();
  if (child == -1) return {};
  if (child == 0) {
    ::close(ends[0]);
    rusage before{}, after{};
    // A child's peak starts at the memory it shares with its parent at the fork.
    ::getrusage(RUSAGE_SELF, &before);
    const bool done = work();
    ::getrusage(RUSAGE_SELF, &after);
    // Linux counts ru_maxrss in kilobytes, so a rise of 2048 becomes 2,097,152 bytes.
    Cost cost{done, CpuSeconds(after) - CpuSeconds(before), (int64_t(after.ru_maxrss) - before.ru_maxrss) * 1024};
    const bool written = ::write(ends[1], &cost, sizeof cost) == ssize_t(sizeof cost);
    ::_exit(written ? 0 : 1);
  }
  ::close(ends[1]);
  Cost cost;
  // The parent has closed its own write end, so a child that dies early ends this read short
  // instead of leaving it blocked.
  const bool read = ::read(ends[0], &cost, sizeof cost) == ssize_t(sizeof cost);
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return cost;
}

}  // namespace testsupport
