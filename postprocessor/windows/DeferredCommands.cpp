#include "postprocessor/windows/DeferredCommands.h"

#include <utility>

#include "postprocessor/windows/DrawingGuard.h"

namespace vesk {

namespace {
// Often enough that a waiting command follows the end of a draw without a visible pause.
constexpr int kRetryMs = 20;
}  // namespace

DeferredCommands::DeferredCommands() : m_retry(kRetryMs, false) {
  m_retry.Tick = [this] { RunPending(); };
}

void DeferredCommands::RunOrDefer(std::function<void()> command) {
  if (!AnyWindowBusy() && m_waiting.empty()) {
    command();
    return;
  }
  m_waiting.push_back(std::move(command));
  m_retry.SetEnabled(true);
}

void DeferredCommands::RunPending() {
  while (!m_waiting.empty() && !AnyWindowBusy()) {
    std::function<void()> command = std::move(m_waiting.front());
    m_waiting.pop_front();
    command();
  }
  m_retry.SetEnabled(!m_waiting.empty());
}

}  // namespace vesk
