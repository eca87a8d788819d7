/*
 * Parses a version from the text behind a fixed mark, either the copy built into this program or
 * one found by searching the bytes of another program file. Both ways go through ParseVersion, so
 * they accept the same form.
 */
#include "recorder/settings/ProgramVersion.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/base/TextFile.h"

namespace reelsp2 {

namespace {

// The mark and the version after it, four numbers separated by dots, ended by the text's zero.
constexpr char kVersionMark[] = "@(#)Reelsp2 version ";
// Used by CurrentVersion, so the linker keeps it in the file.
constexpr char kEmbeddedVersion[] = "@(#)Reelsp2 version 2.1.0.0";

ProgramVersion ParseVersion(std::string_view text) {
  // Numbers the text does not give stay 0: 2.1 yields 2, 1, 0, 0.
  unsigned values[4] = {0, 0, 0, 0};
  std::sscanf(std::string(text).c_str(), "%u.%u.%u.%u", &values[0], &values[1], &values[2], &values[3]);
  return {uint16_t(values[0]), uint16_t(values[1]), uint16_t(values[2]), uint16_t(values[3])};
}

std::string VersionText(const ProgramVersion& v) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%02d.%02d.%02d", v.major, v.minor, v.fix, v.build);
  return text;
}

}  // namespace

ProgramVersion CurrentVersion() {
  static const ProgramVersion version = ParseVersion(std::string_view(kEmbeddedVersion).substr(std::strlen(kVersionMark)));
  return version;
}

std::string GetFileVersionString(const std::string& path) {
  auto bytes = base::ReadBytes(path);
  if (!bytes) return {};
  const std::string& file = bytes.value();
  const size_t mark = file.find(kVersionMark);
  if (mark == std::string::npos) return {};
  const size_t start = mark + std::strlen(kVersionMark);
  const size_t end = file.find('\0', start);
  // Four numbers of up to five digits with three dots take 23 characters, so a run longer than 24
  // is not taken for a version.
  if (end == std::string::npos || end - start > 24) return {};
  return VersionText(ParseVersion(std::string_view(file).substr(start, end - start)));
}

// 2, 1, 0 gives 20100. The order holds only while minor and fix stay below 100: 1, 100, 0 and 2,
// 0, 0 both give 20000.
uint32_t VersionNumber(uint32_t major, uint32_t minor, uint32_t fix) { return (major * 100 + minor) * 100 + fix; }

}  // namespace reelsp2
