/*
 * Turns fixed-column model control files and delimited RQUAL files into waterbody positions kept
 * as text. The control-file reader walks the lines with one shared index, and the count from the
 * GRID card sets how many value lines the later cards take. Bathymetry paths are gathered first
 * and opened last, one per waterbody. Trouble in the main file ends the reading with an error
 * beside what was already stored, while trouble in a bathymetry file adds a warning and goes on.
 */
#include "metdata/finder/ReferenceLocation.h"

#include <algorithm>
#include <vector>

#include "metdata/finder/FinderText.h"
#include "metdata/finder/Helpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace wendlor {

namespace {

struct W2Error {
  LocationError kind;
  int number;
  const char* description;
};
constexpr W2Error kAccessError{LocationError::AccessError, 75, "Path/File access error"};
constexpr W2Error kPastEnd{LocationError::PastEnd, 62, "Input past end of file"};
constexpr W2Error kSubscript{LocationError::TooManyWaterbodies, 9, "Subscript out of range"};

// With kPastEnd the text runs "Error 62 Input past end of file", "while reading file:", then the
// path, parted by msgBreak; a reason, when given, adds a last part.
std::string W2ErrorText(const W2Error& error, const std::string& path, const std::string& reason = "") {
  return "Error " + std::to_string(error.number) + " " + error.description + msgBreak + " while reading file:" +
         msgBreak + path + (reason.empty() ? "" : msgBreak + reason);
}

base::Error<LocationError> W2Failure(const W2Error& error, const std::string& path, const std::string& reason = "") {
  return {error.kind, W2ErrorText(error, path, reason), path};
}

// The file's values count west positive; ours count east positive.
std::string Negated(const std::string& text) {
  // A blank stays blank, so a missing longitude is not turned into a number.
  if (text.empty()) return text;
  double value = base::ReadNumber(text);
  // Zero is passed as plain 0, since negating it would give a negative zero; 93.25 becomes -93.25.
  return base::NumberTextTrimmed(value == 0 ? 0 : -value);
}

// Water-surface elevation of one waterbody from the line after its "ELWS" or "WSE" label; a
// problem is a warning, and the next waterbody is still read.
void ReadSurfaceElevation(const std::string& bathymetryPath, std::string& surface, Notices& warnings) {
  if (!base::FileExists(bathymetryPath)) {
    warnings.push_back({"Bathymetry file not found:" + msgBreak + bathymetryPath});
    return;
  }
  auto lines = base::ReadLines(bathymetryPath);
  if (!lines) {
    warnings.push_back({W2ErrorText(kAccessError, bathymetryPath)});
    return;
  }
  const std::vector<std::string>& text = lines.value();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i].find("ELWS") == std::string::npos && text[i].find("WSE") == std::string::npos) continue;
    // A label on the last line has no value line after it, and reading text[i + 1] would run off
    // the vector.
    if (i + 1 == text.size()) {
      warnings.push_back({W2ErrorText(kPastEnd, bathymetryPath)});
      return;
    }
    surface = base::Trim(base::Mid(text[i + 1], 1, 8));
    return;
  }
  warnings.push_back({"No ELWS or WSE string found in file: " + msgBreak + bathymetryPath});
}

}  // namespace

LocationReading ReadW2Location(const std::string& path) {
  LocationReading reading;
  ReferenceLocation& location = reading.location;
  if (!base::FileExists(path)) return reading;
  auto read = base::ReadLines(path);
  if (!read) {
    reading.error = W2Failure(kAccessError, path);
    return reading;
  }
  const std::vector<std::string>& lines = read.value();
  // Set only once the file has been read: a file that is absent or unreadable leaves the count at
  // 0.
  location.waterbodyCount = 1;
  // The count the GRID card declares; the tables keep the first kMaxWaterbodies of them.
  int declared = 1;
  size_t next = 0;
  // The value lines of a card are read in turn; a missing one ends the reading.
  auto nextLine = [&](std::string& line) {
    if (next == lines.size()) {
      reading.error = W2Failure(kPastEnd, path);
      return false;
    }
    line = lines[next++];
    return true;
  };
  // Waterbody i's value line; past the tables' last waterbody the reading ends there.
  auto waterbodyLine = [&](int i, std::string& line) {
    // The line is fetched before the limit is checked: with 120 declared, a file ending after the
    // 100th value line gives error 62, and one with a 101st line gives error 9.
    if (!nextLine(line)) return false;
    if (i <= kMaxWaterbodies) return true;
    reading.error = W2Failure(kSubscript, path,
                              "The file has " + std::to_string(declared) + " waterbodies; at most " +
                                  std::to_string(kMaxWaterbodies) + " can be read.");
    return false;
  };
  std::string line;
  while (next < lines.size()) {
    line = lines[next++];
    if (base::Mid(line, 1, 8).find("TITLE") != std::string::npos) {
      if (!nextLine(line)) return reading;
      location.title = base::Trim(line);
    }
    if (base::Mid(line, 1, 8).find("GRID") != std::string::npos) {
      if (!nextLine(line)) return reading;
      double count = base::ReadNumber(base::Trim(base::Mid(line, 9, 8)));
      // A negative count becomes 0, so later tables read no lines; the clamp keeps a huge count
      // within int.
      declared = count < 0 ? 0 : base::ClampInt32(count);
      // Here 120 gives a waterbodyCount of 100 while declared stays 120, so the table loops still
      // reach the 101st waterbody and report it.
      location.waterbodyCount = std::min(declared, kMaxWaterbodies);
    }
    if (line.find("LOCATION     LAT    LONG") != std::string::npos) {
      // Each waterbody has one line: latitude in columns 9 to 16, longitude in 17 to 24, bottom
      // elevation in 25 to 32. Without a GRID card before it, one line is read.
      for (int i = 1; i <= declared; ++i) {
        if (!waterbodyLine(i, line)) return reading;
        size_t k = static_cast<size_t>(i);
        location.wbLat[k] = base::Trim(base::Mid(line, 9, 8));
        location.wbLon[k] = Negated(base::Trim(base::Mid(line, 17, 8)));
        location.wbBottomElev[k] = base::Trim(base::Mid(line, 25, 8));
      }
    }
    if (line.find("BTH FILE") != std::string::npos) {
      std::vector<std::string> bathymetryPaths;
      auto folder = DirOnly(path);
      if (!folder) reading.warnings.push_back({folder.error().message, NoticeIcon::None});
      for (int i = 1; i <= declared; ++i) {
        if (!waterbodyLine(i, line)) return reading;
        bathymetryPaths.push_back(base::ResolvePath(
            base::JoinPath(folder ? folder.value() : std::string(), base::ToNativePath(base::Trim(base::Mid(line, 9))))));
      }
      // Runs only after the whole card has been read, so an error among its lines leaves the
      // surface elevations empty. The vector counts from 0 and the table from 1.
      for (size_t i = 0; i < bathymetryPaths.size(); ++i)
        ReadSurfaceElevation(bathymetryPaths[i], location.wbSurfaceElev[i + 1], reading.warnings);
      return reading;
    }
  }
  reading.error = base::Error<LocationError>{LocationError::NoBathymetryCard,
                                             "Problems encountered reading your w2_con.npt file: " + msgBreak +
                                                 path + msgBreak + "Possibly no 'BTH FILE' string found.",
                                             path};
  return reading;
}

LocationReading ReadRicLocation(const std::string& path) {
  LocationReading reading;
  ReferenceLocation& location = reading.location;
  location.waterbodyCount = 1;
  if (!base::FileExists(path)) return reading;
  auto read = base::ReadLines(path);
  auto failure = [&](LocationError kind, int number) {
    reading.error = base::Error<LocationError>{
        kind, "Error " + std::to_string(number) + " while reading file:" + msgBreak + path, path};
    return reading;
  };
  if (!read) return failure(LocationError::AccessError, 75);
  const std::vector<std::string>& lines = read.value();
  if (lines.size() < 2) return failure(LocationError::PastEnd, 62);
  location.title = base::Trim(lines[1]);
  // The location record: four values from line 7 on, separated by commas, blanks or line ends.
  std::vector<std::string> values;
  for (size_t i = 6; i < lines.size() && values.size() < 4; ++i) {
    std::string token;
    // The added comma closes a token at the line's end, and empty tokens are dropped, so "44.5,
    // 93.2" gives two values and a blank line none.
    for (char c : lines[i] + ",") {
      if (c == ',' || c == ' ' || c == '\t') {
        if (!token.empty() && values.size() < 4) values.push_back(token);
        token.clear();
      } else {
        token.push_back(c);
      }
    }
  }
  // Fewer than four values count as a cut-off record, though only the first two are kept.
  if (values.size() < 4) return failure(LocationError::PastEnd, 62);
  location.wbLat[1] = values[0];
  location.wbLon[1] = Negated(values[1]);
  return reading;
}

}  // namespace wendlor
