/*
 * Sends both public launch functions through Start, which uses the installed starter or, when
 * there is none, the system's. Each passes an argument list with the program first, returns true
 * once the start succeeded, and otherwise shows its own message and returns false.
 */
#include "metdata/app/Launcher.h"

#include <cerrno>

#include "metdata/finder/FinderText.h"
#include "platform/base/Prompt.h"

namespace wendlor {

namespace {

// Held in a function-local static, built empty on first use, so a starter can be installed at any
// point of startup.
ProgramStarter& CurrentStarter() {
  static ProgramStarter starter;
  return starter;
}

sys::StartResult Start(const std::vector<std::string>& arguments, std::string_view waitMode) {
  sys::StartOptions options;
  // The match is exact: "Wait" or an empty text does not wait.
  options.wait = waitMode == "wait" ? sys::StartWait::Wait : sys::StartWait::NoWait;
  const ProgramStarter& starter = CurrentStarter();
  return starter ? starter(arguments, options) : sys::StartProgram(arguments, options);
}

}  // namespace

ProgramStarter SetProgramStarter(ProgramStarter starter) {
  ProgramStarter previous = std::move(CurrentStarter());
  CurrentStarter() = std::move(starter);
  return previous;
}

bool RunProgram(const std::vector<std::string>& arguments, std::string_view waitMode) {
  sys::StartResult result = Start(arguments, waitMode);
  if (result.started) return true;
  // An empty list leaves the name blank in the message instead of indexing past the end.
  base::MsgBox("Could not start the program:" + msgBreak + (arguments.empty() ? std::string() : arguments[0]) +
                   msgBreak + result.errorText,
               base::MsgButtons::OK, base::MsgIcon::Exclamation);
  return false;
}

bool OpenInBrowser(const std::string& url, std::string_view waitMode) {
  sys::StartResult result = Start({browserPath, url}, waitMode);
  if (result.started) return true;
  std::string first, second, third;
  // ENOENT means that no such file was found, so the text asks where the browser is; other errors
  // ask to check its setting.
  if (result.errorNumber == ENOENT) {
    first = "Web browser not found!";
    second = "Please tell Pellam where your browser resides using";
    third = "Tools... Options... External Apps tab... Web Browser... button.";
  } else {
    first = "Error finding or using Web browser.";
    second = "Please check your browser specification in";
    third = "Tools... Options... External Apps tab... Web Browser...";
  }
  base::MsgBox(first + msgBreak + second + "\r" + third, base::MsgButtons::OK, base::MsgIcon::Exclamation);
  return false;
}

}  // namespace wendlor
