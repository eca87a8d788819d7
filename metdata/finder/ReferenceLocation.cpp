#include "metdata/finder/ReferenceLocation.h"

#include <vector>

#include "metdata/finder/FinderText.h"
#include "metdata/finder/Helpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace wendlor {

namespace {

void Warn(const std::string& text) { base::MsgBox(text, base::MsgButtons::OK, base::MsgIcon::Exclamation); }

void ReportW2Error(int number, const std::string& description, const std::string& path,
                   const std::string& reason = "") {
  Warn("Error " + std::to_string(number) + " " + description + msgBreak + " while reading file:" + msgBreak +
       path + (reason.empty() ? "" : msgBreak + reason));
}

// The file's values count west positive; ours count east positive.
std::string Negated(const std::string& text) {
  if (text.empty()) return text;
  double value = base::ReadNumber(text);
  return base::NumberTextTrimmed(value == 0 ? 0 : -value);
}

// Water-surface elevation of one waterbody from the line after its "ELWS" or "WSE" label.
void ReadSurfaceElevation(const std::string& bathymetryPath, std::string& surface) {
  if (!base::FileExists(bathymetryPath)) {
    Warn("Bathymetry file not found:" + msgBreak + bathymetryPath);
    return;
  }
  auto lines = base::ReadLines(bathymetryPath);
  if (!lines) {
    ReportW2Error(75, "Path/File access error", bathymetryPath);
    return;
  }
  const std::vector<std::string>& text = lines.value();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i].find("ELWS") == std::string::npos && text[i].find("WSE") == std::string::npos) continue;
    if (i + 1 == text.size()) {
      ReportW2Error(62, "Input past end of file", bathymetryPath);
      return;
    }
    surface = base::Trim(base::Mid(text[i + 1], 1, 8));
    return;
  }
  Warn("No ELWS or WSE string found in file: " + msgBreak + bathymetryPath);
}

}  // namespace

void ReadW2Location(const std::string& path, ReferenceLocation& location) {
  if (!base::FileExists(path)) return;
  auto read = base::ReadLines(path);
  if (!read) {
    ReportW2Error(75, "Path/File access error", path);
    return;
  }
  const std::vector<std::string>& lines = read.value();
  location.waterbodyCount = 1;
  size_t next = 0;
  // The value lines of a card are read in turn; a missing one ends the reading.
  auto nextLine = [&](std::string& line) {
    if (next == lines.size()) {
      ReportW2Error(62, "Input past end of file", path);
      return false;
    }
    line = lines[next++];
    return true;
  };
  std::string line;
  while (next < lines.size()) {
    line = lines[next++];
    if (base::Mid(line, 1, 8).find("TITLE") != std::string::npos) {
      if (!nextLine(line)) return;
      location.title = base::Trim(line);
    }
    if (base::Mid(line, 1, 8).find("GRID") != std::string::npos) {
      if (!nextLine(line)) return;
      double count = base::ReadNumber(base::Trim(base::Mid(line, 9, 8)));
      if (count > kMaxWaterbodies) {
        location.waterbodyCount = 0;
        ReportW2Error(9, "Subscript out of range", path,
                      "The file has " + base::NumberTextTrimmed(count) + " waterbodies; at most " +
                          std::to_string(kMaxWaterbodies) + " can be read.");
        return;
      }
      location.waterbodyCount = count < 0 ? 0 : base::ClampInt32(count);
    }
    if (line.find("LOCATION     LAT    LONG") != std::string::npos) {
      for (int i = 1; i <= location.waterbodyCount; ++i) {
        if (!nextLine(line)) return;
        size_t k = static_cast<size_t>(i);
        location.wbLat[k] = base::Trim(base::Mid(line, 9, 8));
        location.wbLon[k] = Negated(base::Trim(base::Mid(line, 17, 8)));
        location.wbBottomElev[k] = base::Trim(base::Mid(line, 25, 8));
      }
    }
    if (line.find("BTH FILE") != std::string::npos) {
      std::vector<std::string> bathymetryPaths;
      std::string folder = DirOnly(path);
      for (int i = 1; i <= location.waterbodyCount; ++i) {
        if (!nextLine(line)) return;
        bathymetryPaths.push_back(
            base::ResolvePath(base::JoinPath(folder, base::ToNativePath(base::Trim(base::Mid(line, 9))))));
      }
      for (size_t i = 0; i < bathymetryPaths.size(); ++i)
        ReadSurfaceElevation(bathymetryPaths[i], location.wbSurfaceElev[i + 1]);
      return;
    }
  }
  Warn("Problems encountered reading your w2_con.npt file: " + msgBreak + path + msgBreak +
       "Possibly no 'BTH FILE' string found.");
}

void ReadRicLocation(const std::string& path, ReferenceLocation& location) {
  location.waterbodyCount = 1;
  if (!base::FileExists(path)) return;
  auto read = base::ReadLines(path);
  auto report = [&](int number) {
    Warn("Error " + std::to_string(number) + " while reading file:" + msgBreak + path);
  };
  if (!read) {
    report(75);
    return;
  }
  const std::vector<std::string>& lines = read.value();
  if (lines.size() < 2) {
    report(62);
    return;
  }
  location.title = base::Trim(lines[1]);
  // The location record: four values from line 7 on, separated by commas, blanks or line ends.
  std::vector<std::string> values;
  for (size_t i = 6; i < lines.size() && values.size() < 4; ++i) {
    std::string token;
    for (char c : lines[i] + ",") {
      if (c == ',' || c == ' ' || c == '\t') {
        if (!token.empty() && values.size() < 4) values.push_back(token);
        token.clear();
      } else {
        token.push_back(c);
      }
    }
  }
  if (values.size() < 4) {
    report(62);
    return;
  }
  location.wbLat[1] = values[0];
  location.wbLon[1] = Negated(values[1]);
}

}  // namespace wendlor
