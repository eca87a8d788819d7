#pragma once
// Sets a program flag such as ignoreEvents to 1 for a scope and back to 0 on every way out, so no
// path leaves handlers muted.
namespace forms {

template <typename Flag>
class ScopedFlag {
 public:
  explicit ScopedFlag(Flag& flag) : m_flag(flag) { m_flag = 1; }
  ~ScopedFlag() { m_flag = 0; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  Flag& m_flag;
};

}  // namespace forms
