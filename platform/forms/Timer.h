#pragma once
// A timer on the user-interface thread: Tick runs every Interval milliseconds while enabled.
#include <functional>
#include <memory>

namespace forms {

struct TimerHandle;

class Timer {
 public:
  explicit Timer(int intervalMs = 0, bool enabled = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return m_interval; }
  void SetInterval(int ms);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  std::function<void()> Tick;

 private:
  void Apply();
  std::unique_ptr<TimerHandle> m_handle;
  int m_interval;
  bool m_enabled;
};

}  // namespace forms
