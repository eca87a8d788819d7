#pragma once
// Messages that finder code leaves for its caller to show, in the order they arose.
#include <string>
#include <vector>

namespace wendlor {

enum class NoticeIcon { None, Exclamation };

// One message box: the system's text and its icon; the box has an OK button.
struct Notice {
  std::string text;
  NoticeIcon icon = NoticeIcon::Exclamation;
  bool operator==(const Notice&) const = default;
};
using Notices = std::vector<Notice>;

// A value read whole, with the warnings met on the way.
template <class T>
struct Loaded {
  T value;
  Notices warnings;
};

}  // namespace wendlor
