/*
 * Starts xdg-open with the path as an argument of its own, so blanks in it need no quoting, and
 * posts failed to the user-interface thread when the exit code is not 0.
 */
#include "platform/forms/DesktopOpener.h"

#include <utility>

#include "platform/forms/UiThread.h"

namespace forms {

sys::StartResult OpenWithDesktop(const std::string& path, std::function<void(int exitCode)> failed) {
  sys::StartOptions options;
  options.ended = [failed = std::move(failed)](int exitCode) {
    if (exitCode != 0 && failed) PostToUiThread([failed, exitCode] { failed(exitCode); });
  };
  return sys::StartProgram({"xdg-open", path}, options);
}

}  // namespace forms
