#pragma once
// The desktop's opener (xdg-open) replaced, while the stub lives, by a script of a test's folder
// that is put first on PATH.
#include <string>

namespace testsupport {

class DesktopOpenerStub {
 public:
  // An opener that writes its argument count and then its arguments, one a line, into `record`
  // (whole at once, so a reader that sees the file sees all of it).
  static DesktopOpenerStub Recording(const std::string& folder, const std::string& record);
  // An opener that finds no program and ends with exitCode.
  static DesktopOpenerStub Failing(const std::string& folder, int exitCode);

  DesktopOpenerStub(const DesktopOpenerStub&) = delete;
  DesktopOpenerStub& operator=(const DesktopOpenerStub&) = delete;
  ~DesktopOpenerStub();

 private:
  DesktopOpenerStub(const std::string& folder, const std::string& script);
  std::string m_oldPath;
};

}  // namespace testsupport
