#pragma once
// Sets a program flag such as ignoreEvents for a scope and gives it back the value it had before,
// on every way out. Restoring the earlier value rather than 0 keeps an outer guard's muting in
// force when a guarded procedure runs inside another one.
#include <type_traits>

namespace forms {

template <typename Flag>
class ScopedFlag {
 public:
  explicit ScopedFlag(Flag& flag, std::type_identity_t<Flag> value = 1) : m_flag(flag), m_previous(flag) {
    m_flag = value;
  }
  ~ScopedFlag() { Restore(); }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

  // Gives the flag its earlier value now, where the procedure clears it before its own end; the
  // end of the scope then leaves it alone.
  void Restore() {
    if (m_active) m_flag = m_previous;
    m_active = false;
  }

 private:
  Flag& m_flag;
  Flag m_previous;
  bool m_active = true;
};

}  // namespace forms
