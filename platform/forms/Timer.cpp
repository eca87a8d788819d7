#include "platform/forms/Timer.h"

#include <QTimer>

namespace forms {

struct TimerHandle {
  QTimer timer;
};

Timer::Timer(int intervalMs, bool enabled)
    : m_handle(std::make_unique<TimerHandle>()), m_interval(intervalMs), m_enabled(enabled) {
  QObject::connect(&m_handle->timer, &QTimer::timeout, [this] {
    if (Tick) Tick();
  });
  Apply();
}

Timer::~Timer() = default;

void Timer::SetInterval(int ms) {
  m_interval = ms;
  Apply();
}

void Timer::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Apply();
}

void Timer::Apply() {
  // An interval of 0 keeps the timer still, as does switching it off; switching on restarts it.
  if (m_enabled && m_interval > 0) m_handle->timer.start(m_interval);
  else m_handle->timer.stop();
}

}  // namespace forms
