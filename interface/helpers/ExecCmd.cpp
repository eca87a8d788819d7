#include "interface/helpers/ExecCmd.h"

#include <cerrno>

#include "interface/helpers/Warnings.h"
#include "platform/forms/Application.h"

namespace tez {

RunError StartErrorOf(const sys::StartResult& result) {
  switch (result.errorNumber) {
    case ENOENT:
    case ENOTDIR:
      return ErrFileNotFound();
    case EACCES:
    case EPERM:
      return ErrPermissionDenied();
    default:
      return {ErrPathAccess().number, ErrPathAccess().description + " (" + result.errorText + ")"};
  }
}

bool ExecCmd(const std::vector<std::string>& commandLine, const std::string& mode) {
  sys::StartOptions options;
  options.wait = mode == "wait" ? sys::StartWait::Wait : sys::StartWait::NoWait;
  // Windows repaint once before a wait and once after it; during the wait they stay as they are.
  if (options.wait == sys::StartWait::Wait) forms::Application::DoEvents();
  sys::StartResult result = sys::StartProgram(commandLine, options);
  forms::Application::DoEvents();
  if (!result.started) {
    // The program is named, so the user knows which path to correct.
    ShowWarning(ErrorText(StartErrorOf(result)) + msgBreak + "using ExecCmd routine." + msgBreak +
                (commandLine.empty() ? std::string() : commandLine.front()));
    return false;
  }
  return true;
}

}  // namespace tez
