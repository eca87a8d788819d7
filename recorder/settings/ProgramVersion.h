#pragma once
// The recorder's version: major, minor, fix and build, a build other than 0 marking a beta. It is
// kept in the program file as a marked text, so that the installer reads the version of a program
// file without running it.
#include <cstdint>
#include <string>

namespace reelsp2 {

struct ProgramVersion {
  uint16_t major = 0, minor = 0, fix = 0, build = 0;
};

// The running program's version.
ProgramVersion CurrentVersion();

// "%d.%02d.%02d.%02d" of the version marked in the program file at path; empty when the file
// cannot be read or holds no mark.
std::string GetFileVersionString(const std::string& path);

// The number the versions are ordered by: (major * 100 + minor) * 100 + fix.
uint32_t VersionNumber(uint32_t major, uint32_t minor, uint32_t fix);

}  // namespace reelsp2
