#pragma once
// The outcome of a read or write: a value, or an error of the caller's kind with the system's
// message and where it happened.
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace base {

template <class Kind>
struct Error {
  Kind kind{};
  std::string message;  // shown to the user as it stands
  std::string where;    // file, record, line or column, for the report
};

template <class T, class Kind>
class Result {
 public:
  Result(T value) : m_value(std::move(value)) {}
  Result(Error<Kind> error) : m_error(std::move(error)) {}
  bool ok() const { return m_value.has_value(); }
  explicit operator bool() const { return ok(); }
  T& value() { assert(ok()); return *m_value; }
  const T& value() const { assert(ok()); return *m_value; }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const Error<Kind>& error() const { assert(!ok()); return m_error; }

 private:
  std::optional<T> m_value;
  Error<Kind> m_error;
};

// Success or an error, for operations that return nothing else.
template <class Kind>
class Status {
 public:
  Status() = default;
  Status(Error<Kind> error) : m_failed(true), m_error(std::move(error)) {}
  bool ok() const { return !m_failed; }
  explicit operator bool() const { return ok(); }
  const Error<Kind>& error() const { assert(m_failed); return m_error; }

 private:
  bool m_failed = false;
  Error<Kind> m_error;
};

}  // namespace base
