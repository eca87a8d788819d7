/*
 * Looks up and replaces single values in an .ini file by scanning its lines in order, with a flag
 * telling whether the scan is inside the wanted section. Reading stops at the first matching key
 * or at the next section line. Rewriting copies the lines into a new list, with the key's line
 * exchanged, and then writes the whole file back. Section and key are matched with regard to case.
 */
#include "interface/modelfiles/IniFile.h"

#include <vector>

#include "interface/modelfiles/RunError.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

// Lines are matched at their start (leading blanks allowed): a key must not match inside another
// key or a value, and only a line that begins with "[" is a section line.
bool StartsWith(const std::string& line, const std::string& text) {
  return base::LTrim(line).starts_with(text);
}
bool IsSectionLine(const std::string& line) { return StartsWith(line, "["); }

base::Error<IniError> ReadFailure(IniError kind, const std::string& prefix, const std::string& message,
                                  const std::string& path) {
  return {kind, prefix + message, path};
}

}  // namespace

base::Status<IniError> ReadIni(const std::string& userFolder, const std::string& section, const std::string& key,
                               std::string& value, const std::string& message) {
  const std::string path = base::JoinPath(userFolder, kIniFileName);
  auto lines = base::ReadLines(path);
  if (!lines) return ReadFailure(IniError::NotFound, "Error 3 in Readini... ", message, path);
  bool inSection = false;
  for (const std::string& line : lines.value()) {
    if (!inSection) {
      inSection = StartsWith(line, section);
      continue;
    }
    // Tested before the key, so a key of the same name in the next section is not taken. On every
    // failure value is left as it was, and a default set by the caller survives.
    if (IsSectionLine(line)) return ReadFailure(IniError::SectionEnded, "Error 1 in ReadIni... ", message, path);
    if (StartsWith(line, key)) {
      // Cut at the first "=", so later ones belong to the value: "a=b=c" gives "b=c".
      std::string found = base::Trim(line.substr(line.find('=') + 1));
      if (found.empty()) return ReadFailure(IniError::EmptyValue, "Error 2 in Readini... ", message, path);
      value = found;
      return {};
    }
  }
  return ReadFailure(IniError::NotFound, "Error 3 in Readini... ", message, path);
}

Report<IniError> ReWriteIni(const std::string& userFolder, const std::string& section, const std::string& key,
                            const std::string& newValue, const std::string& message) {
  Report<IniError> report;
  const std::string path = base::JoinPath(userFolder, kIniFileName);
  auto lines = base::ReadLines(path);
  if (!lines) {
    report.Fail(IniError::Rewrite,
                ErrorText(lines.error().kind == base::FileError::NotFound ? ErrFileNotFound() : ErrPathAccess()) +
                    msgBreak + "while rewriting .ini file.",
                path);
    return report;
  }
  // Joined with nothing in between, so key must bring its own "=".
  const std::string keyLine = key + newValue;
  std::vector<std::string> out;
  out.reserve(lines.value().size() + 1);
  bool inSection = false, found = false;
  for (const std::string& line : lines.value()) {
    if (inSection) {
      if (IsSectionLine(line)) {
        inSection = false;
        // The missing line goes in ahead of the next section line, which is copied further down
        // and may itself open the wanted section again.
        if (!found) {
          report.Warn("Error in ReWriteIni... " + message);
          out.push_back(keyLine);
        }
      } else if (StartsWith(line, key)) {
        // Each matching line in the section is replaced, not just the first.
        out.push_back(keyLine);
        found = true;
        continue;
      }
    }
    out.push_back(line);
    if (!inSection && StartsWith(line, section)) {
      inSection = true;
      found = false;
    }
  }
  // A section that runs to the end of the file has no section line after it to trigger the
  // insertion above.
  if (inSection && !found) out.push_back(keyLine);

  if (!base::WriteLines(path, out)) {
    report.Fail(IniError::Rewrite, ErrorText(ErrPathAccess()) + msgBreak + "while rewriting .ini file.", path);
  }
  return report;
}

}  // namespace tez
