/*
 * Routes each request through CurrentPrompter, which picks the installed prompter or, while
 * g_current is null, the console one. The free functions only pack their arguments and forward
 * them. ScriptedPrompter swaps itself in when constructed and puts back its predecessor when
 * destroyed; in between it records each request before taking the oldest answer from the matching
 * queue. g_current is shared by all callers and has no lock.
 */
#include "platform/base/Prompt.h"

#include <iostream>

namespace base {

namespace {

// Without a window system the messages still reach the user, on standard error.
class ConsolePrompter : public Prompter {
 public:
  MsgResult Message(const MessageRequest& request) override {
    std::cerr << (request.title.empty() ? "" : request.title + ": ") << request.prompt << '\n';
    const MsgResult answer = Unasked(request.buttons);
    // OK comes back only where it was the sole button, so nothing was decided; for any other
    // answer the user is told which choice was taken for them.
    if (answer != MsgResult::OK) std::cerr << "(not asked: there is no window to ask in; taken as " << Name(answer) << ")\n";
    return answer;
  }
  std::optional<std::string> Input(const InputRequest&) override { return std::nullopt; }
  std::optional<std::string> ChooseFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<uint32_t> ChooseColor(uint32_t) override { return std::nullopt; }

  // Serves ScriptedPrompter when its message queue is empty; the console itself answers through
  // Unasked. The two differ: for YesNo this gives Yes, Unasked gives No.
  static MsgResult FirstButton(MsgButtons buttons) {
    switch (buttons) {
      case MsgButtons::OK:
      case MsgButtons::OKCancel: return MsgResult::OK;
      case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
      case MsgButtons::YesNoCancel:
      case MsgButtons::YesNo: return MsgResult::Yes;
      case MsgButtons::RetryCancel: return MsgResult::Retry;
    }
    return MsgResult::OK;
  }

  // The button that leaves everything as it is.
  static MsgResult Unasked(MsgButtons buttons) {
    switch (buttons) {
      case MsgButtons::OK: return MsgResult::OK;
      case MsgButtons::YesNo: return MsgResult::No;
      case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
      case MsgButtons::OKCancel:
      case MsgButtons::YesNoCancel:
      case MsgButtons::RetryCancel: return MsgResult::Cancel;
    }
    return MsgResult::Cancel;
  }

  // Covers just what Unasked can return besides OK, so default means Cancel.
  static const char* Name(MsgResult answer) {
    switch (answer) {
      case MsgResult::No: return "No";
      case MsgResult::Abort: return "Abort";
      default: return "Cancel";
    }
  }
};

ConsolePrompter g_console;
// Not owned: an installed prompter must stay alive until another, or null, takes its place.
Prompter* g_current = nullptr;

}  // namespace

Prompter& CurrentPrompter() { return g_current ? *g_current : g_console; }

// The previous pointer may be null, and passing it back then restores the console.
Prompter* SetPrompter(Prompter* prompter) {
  Prompter* previous = g_current;
  g_current = prompter;
  return previous;
}

MsgResult MsgBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon, const std::string& title,
                 int defaultButton) {
  return CurrentPrompter().Message({prompt, title, buttons, icon, defaultButton});
}

void ShowMessages(const Messages& messages) {
  // The prompter is looked up again for each message, so one installed while a message is showing
  // receives the next.
  for (const MessageRequest& message : messages) CurrentPrompter().Message(message);
}

void ShowMessage(const std::optional<MessageRequest>& message) {
  if (message) CurrentPrompter().Message(*message);
}

std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
  return CurrentPrompter().Input({prompt, title, defaultText});
}

std::optional<std::string> ChooseFile(const FileDialogRequest& request) { return CurrentPrompter().ChooseFile(request); }
std::optional<uint32_t> ChooseColor(uint32_t start) { return CurrentPrompter().ChooseColor(start); }

ScriptedPrompter::ScriptedPrompter() : m_previous(SetPrompter(this)) {}
// Nested instances must end in reverse order. If A is installed, then B, and A ended first, B
// would later put back a pointer to the dead A.
ScriptedPrompter::~ScriptedPrompter() { SetPrompter(m_previous); }

MsgResult ScriptedPrompter::Message(const MessageRequest& request) {
  messages.push_back(request);
  if (m_messageAnswers.empty()) return ConsolePrompter::FirstButton(request.buttons);
  // The queued answer is returned as it is, without a check that the request offers such a button.
  MsgResult answer = m_messageAnswers.front();
  m_messageAnswers.erase(m_messageAnswers.begin());
  return answer;
}

std::optional<std::string> ScriptedPrompter::Input(const InputRequest& request) {
  inputs.push_back(request);
  // A queued nullopt also cancels, which lets a script cancel one input and answer the following
  // one.
  if (m_inputAnswers.empty()) return std::nullopt;
  auto answer = m_inputAnswers.front();
  m_inputAnswers.erase(m_inputAnswers.begin());
  return answer;
}

std::optional<std::string> ScriptedPrompter::ChooseFile(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  if (m_fileAnswers.empty()) return std::nullopt;
  auto answer = m_fileAnswers.front();
  m_fileAnswers.erase(m_fileAnswers.begin());
  return answer;
}

std::optional<uint32_t> ScriptedPrompter::ChooseColor(uint32_t start) {
  colorDialogs.push_back(start);
  if (m_colorAnswers.empty()) return std::nullopt;
  auto answer = m_colorAnswers.front();
  m_colorAnswers.erase(m_colorAnswers.begin());
  return answer;
}

}  // namespace base
