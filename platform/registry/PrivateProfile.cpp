/*
 * Reads and edits profile files line by line, without building a model of them. Both public
 * functions load the whole file and track whether the current line lies in the wanted section; the
 * writer then changes or inserts one entry and writes all lines back.
 */
#include "platform/registry/PrivateProfile.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace registry {

namespace {

std::optional<std::string> SectionName(const std::string& line) {
  const std::string trimmed = base::Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
  // "[]" yields an empty name rather than none, so it still ends the section before it.
  return base::Trim(std::string_view(trimmed).substr(1, trimmed.size() - 2));
}

// A "key=value" line of that key; its value trimmed.
bool IsKeyLine(const std::string& line, std::string_view key, std::string* value) {
  const size_t equals = line.find('=');
  // The first '=' divides the line, so "a=b=c" is key "a" with value "b=c".
  if (equals == std::string::npos || !base::EqualsNoCase(base::Trim(line.substr(0, equals)), key)) {
    return false;
  }
  if (value != nullptr) *value = base::Trim(line.substr(equals + 1));
  return true;
}

}  // namespace

int32_t ReadPrivateProfileInt(const std::string& file, std::string_view section, std::string_view key,
                              int32_t defaultValue) {
  auto lines = base::ReadLines(file);
  if (!lines) return defaultValue;
  bool inSection = false;
  std::string value;
  for (const std::string& line : lines.value()) {
    if (auto name = SectionName(line)) {
      inSection = base::EqualsNoCase(*name, section);
    } else if (inSection && IsKeyLine(line, key, &value)) {
      // The first match wins. Trailing text is ignored ("12px" gives 12), and a value without
      // leading digits gives 0, not defaultValue.
      return static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
    }
  }
  return defaultValue;
}

bool WritePrivateProfileText(const std::string& file, std::string_view section, std::string_view key,
                             std::string_view text) {
  std::vector<std::string> lines;
  if (base::FileExists(file)) {
    auto read = base::ReadLines(file);
    if (!read) return false;  // an unreadable file is not replaced by one entry
    lines = std::move(read.value());
  }
  const std::string entry = std::string(key) + "=" + std::string(text);
  std::optional<size_t> sectionEnd;  // where a new key of the section goes
  bool inSection = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto name = SectionName(lines[i])) {
      inSection = base::EqualsNoCase(*name, section);
      if (inSection) sectionEnd = i + 1;
      continue;
    }
    if (!inSection) continue;
    if (IsKeyLine(lines[i], key, nullptr)) {
      lines[i] = entry;
      return base::WriteLines(file, lines).ok();
    }
    // Blank lines do not move the insertion point: with "[A]", "x=1", "", "[B]" a new key of A
    // goes in at index 2, before the blank line that separates the sections.
    if (!base::Trim(lines[i]).empty()) sectionEnd = i + 1;
  }
  if (sectionEnd) {
    lines.insert(lines.begin() + std::ptrdiff_t(*sectionEnd), entry);
  } else {
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(entry);
  }
  return base::WriteLines(file, lines).ok();
}

}  // namespace registry
