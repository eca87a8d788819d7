#pragma once
// Commands that must not start drawing inside a long draw (the resize replot, Go, Stop, Reset,
// Frame Rate): a long renderer lets pending events run, and a command that redrew or stepped a
// window then would change the current window under it. Such a command runs at once while no
// window draws; otherwise it waits, in order with the others, until every window is done.
#include <deque>
#include <functional>

#include "platform/forms/Timer.h"

namespace vesk {

class DeferredCommands {
 public:
  DeferredCommands();
  void RunOrDefer(std::function<void()> command);
  // Runs the waiting commands once no window draws any more; the retry timer calls it.
  void RunPending();
  bool Pending() const { return !m_waiting.empty(); }

 private:
  forms::Timer m_retry;
  std::deque<std::function<void()>> m_waiting;
};

}  // namespace vesk
