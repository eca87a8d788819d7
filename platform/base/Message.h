#pragma once
// A message box as a value: code that may not show one returns it, and its caller shows it
// through the prompt layer (Prompt.h).
#include <string>
#include <utility>
#include <vector>

namespace base {

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
  std::string prompt;  // Windows-1252, line breaks as the caller built them (CR, LF or both)
  std::string title;
  MsgButtons buttons = MsgButtons::OK;
  MsgIcon icon = MsgIcon::None;
  int defaultButton = 1;  // 1, 2 or 3
};

// Messages to show in their order.
using Messages = std::vector<MessageRequest>;

// The warning most failures give: OK, the exclamation icon and the program's title.
inline MessageRequest Warning(std::string prompt, std::string title = "") {
  return {std::move(prompt), std::move(title), MsgButtons::OK, MsgIcon::Exclamation};
}

inline void Append(Messages& to, Messages more) {
  for (MessageRequest& m : more) to.push_back(std::move(m));
}

}  // namespace base
