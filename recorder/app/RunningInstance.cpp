/*
 * Holds both ends of a small text protocol between a starting recorder and one that runs already.
 * The starting side sends a verb and its values, such as "caption" and an item number, and
 * AnswerInstanceRequest on the running side splits the words and acts on its dialog. The answer is
 * a caption, "ok", or an empty text for a request it does not accept. The last two functions stand
 * apart and look at the parent process.
 */
#include "recorder/app/RunningInstance.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <sstream>

#include "platform/base/Text.h"
#include "platform/forms/WindowActivation.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/settings/ResourceStrings.h"

namespace reelsp2 {

namespace {

// The whole text must be one number: "12x" stops before its end and is refused, as are an empty
// text and a value beyond 64 bits.
bool ReadNumber(const std::string& text, int64_t& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end;
}

}  // namespace

RunningInstance QueryRunningInstance() {
  RunningInstance running;
  running.channel = instance::InstanceClient::Connect(kInstanceName);
  if (!running.channel) return running;
  // The state is told from captions, so both processes must load the same strings. State 3 has no
  // test of its own; it is what remains after the other two.
  if (RunningCaption(running, kCmdStartStop) == LoadResString(124)) running.state = 1;
  else if (RunningCaption(running, kCmdPauseResume) == LoadResString(125)) running.state = 2;
  else running.state = 3;
  return running;
}

std::string RunningCaption(RunningInstance& running, int item) {
  if (!running.channel) return {};
  return running.channel->Ask("caption " + std::to_string(item)).value_or("");
}

void PressItem(RunningInstance& running, int item) {
  if (running.channel) running.channel->Ask("post " + std::to_string(item) + " 0");
}

void SendCommand(RunningInstance& running, int command, int64_t lParam) {
  if (running.channel) running.channel->Ask("send " + std::to_string(command) + " " + std::to_string(lParam));
}

void ShowRunning(RunningInstance& running, const std::string& how) {
  if (running.channel) running.channel->Ask("show " + how);
}

std::string AnswerInstanceRequest(CReelspanDlg& dialog, const std::string& request) {
  std::istringstream words(request);
  std::string verb, first, second, more;
  words >> verb >> first >> second >> more;
  // Words that are absent stay empty and fail in ReadNumber later, while a fourth word refuses the
  // request outright. This is why PressItem sends a "0" although its command has no value.
  if (!more.empty()) return {};
  int64_t command = 0, lParam = 0;
  if (verb == "caption" && ReadNumber(first, command)) {
    if (command == kCmdStartStop) return dialog.cmdStartStop.Caption();
    if (command == kCmdPauseResume) return dialog.cmdPause.Caption();
    return {};
  }
  if ((verb == "post" || verb == "send") && ReadNumber(first, command) && ReadNumber(second, lParam)) {
    // "send" runs the command before "ok" goes back; "post" queues it and answers first. The
    // queued call holds a plain pointer, so the dialog must still exist when it runs.
    if (verb == "send") {
      dialog.OnCommand(int(command), intptr_t(lParam));
    } else {
      CReelspanDlg* d = &dialog;
      dialog.Post([d, command, lParam] { d->OnCommand(int(command), intptr_t(lParam)); });
    }
    return "ok";
  }
  if (verb == "show") {
    if (first == "hide") dialog.Hide();
    else if (first == "show") dialog.Show();
    else if (first == "minimize") dialog.SetState(forms::WindowState::Minimized);
    else if (first == "restore") forms::BringToFront(dialog);
    else return {};
    return "ok";
  }
  return {};
}

bool IsWebBrowserName(const std::string& executable) {
  // The name may stand anywhere in the file name, in either case, so "Firefox-bin" matches.
  const std::string name = base::ToLower(executable);
  return name.find("firefox") != std::string::npos || name.find("iexplore") != std::string::npos;
}

bool StartedFromWebBrowser() {
  std::error_code ec;
  const std::filesystem::path parent =
      std::filesystem::read_symlink("/proc/" + std::to_string(::getppid()) + "/exe", ec);
  // A link that cannot be read, for instance because the parent has ended, counts as no browser.
  return !ec && IsWebBrowserName(parent.filename().string());
}

}  // namespace reelsp2
