/*
 * Writes an executable xdg-open script and puts its folder first on PATH, which processes started
 * later inherit; the destructor restores the saved PATH.
 */
#include "tests/support/DesktopOpenerStub.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testsupport {

DesktopOpenerStub::DesktopOpenerStub(const std::string& folder, const std::string& script) {
  std::filesystem::create_directories(folder);
  const std::string opener = folder + "/xdg-open";
  // The temporary stream closes with this statement, so the script is fully written before
  // anything runs it.
  std::ofstream(opener) << "#!/bin/sh\n" << script;
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  m_oldPath = path != nullptr ? path : "";
  setenv("PATH", (folder + ":" + m_oldPath).c_str(), 1);
}

DesktopOpenerStub::~DesktopOpenerStub() { setenv("PATH", m_oldPath.c_str(), 1); }

DesktopOpenerStub DesktopOpenerStub::Recording(const std::string& folder, const std::string& record) {
  // The quoted "$@" keeps an argument with spaces on one line: the single argument a b is recorded
  // as 1, then a b.
  return DesktopOpenerStub(folder, "printf '%s\\n' \"$#\" \"$@\" > \"" + record + ".part\"\nmv \"" + record +
                                       ".part\" \"" + record + "\"\n");
}

DesktopOpenerStub DesktopOpenerStub::Failing(const std::string& folder, int exitCode) {
  return DesktopOpenerStub(folder, "exit " + std::to_string(exitCode) + "\n");
}

}  // namespace testsupport
