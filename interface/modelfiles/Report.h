#pragma once
// What a reader or writer of tez has to tell the user. It never shows anything itself: its caller
// shows the notices in order and then the failure, at the moment the call returns.
#include <cassert>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Result.h"

namespace tez {

// One message box: a warning (exclamation icon) unless plain (no icon).
struct Notice {
  std::string text;
  bool plain = false;
  bool operator==(const Notice&) const = default;
};

// Told the progress text of a long read or write as each stage begins; "" at its end.
using ShowStatus = std::function<void(const std::string&)>;

template <class Kind>
class Report {
 public:
  void Warn(std::string text) { m_notices.push_back({std::move(text), false}); }
  void Add(Notice notice) { m_notices.push_back(std::move(notice)); }
  // The first failure ends the operation; an empty message means the notices have told it.
  void Fail(Kind kind, std::string message, std::string where) {
    m_failure = base::Error<Kind>{std::move(kind), std::move(message), std::move(where)};
  }

  bool ok() const { return !m_failure.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::vector<Notice>& Notices() const { return m_notices; }
  const base::Error<Kind>& Failure() const {
    assert(m_failure);
    return *m_failure;
  }

 private:
  std::vector<Notice> m_notices;
  std::optional<base::Error<Kind>> m_failure;
};

}  // namespace tez
