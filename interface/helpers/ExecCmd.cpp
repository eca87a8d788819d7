#include "interface/helpers/ExecCmd.h"

#include <cerrno>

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
  sys::StartResult result = sys::StartProgram(commandLine, options);
  if (!result.started) {
    ShowWarning(ErrorText(StartErrorOf(result)) + msgBreak + "using ExecCmd routine.");
    return false;
  }
  return true;
}

}  // namespace tez
