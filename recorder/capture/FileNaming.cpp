/*
 * Picks names for recordings by splitting off the extension and counting up the digits before it
 * until the caller's exists says a name is free. Nothing is created or reserved, so a name is free
 * only as of that call. RecoveredFileName reuses the numbering with a marked stem.
 */
#include "recorder/capture/FileNaming.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>

namespace reelsp2 {

std::string AviFileName(const std::string& name) {
  if (name.empty()) return "capture.avi";
  // Five characters, so one may follow the extension: "clip.avi1" is kept as it is.
  std::string tail = name.size() > 5 ? name.substr(name.size() - 5) : name;
  for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
  return tail.find(".avi") == std::string::npos ? name + ".avi" : name;
}

namespace {

// The name up to its extension, and the extension from its "." on ("" without one).
void SplitExtension(const std::string& name, std::string& stem, std::string& extension) {
  stem = name;
  extension.clear();
  for (size_t i = name.size(); i-- > 0;) {
    const char c = name[i];
    // A separator met before any dot means no extension: the dot in "takes.old/clip" belongs to
    // the folder.
    if (c == '\\' || c == '/' || c == ':') return;
    if (c == '.') {
      stem = name.substr(0, i);
      extension = name.substr(i);
      return;
    }
  }
}

}  // namespace

base::Result<std::string, FileNameError> NextNumberedFileName(
    const std::string& name, const std::function<bool(const std::string&)>& exists) {
  std::string stem, extension;
  SplitExtension(name, stem, extension);
  size_t digits = stem.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1]))) --digits;
  // Only the last few digits can matter: anything above 9000 starts a new series anyway.
  long n = 0;
  // Leading zeros vanish here and come back with %04ld: "clip0007.avi" tries clip0007.avi first,
  // then clip0008.avi.
  for (size_t i = digits; i < stem.size(); ++i) n = n > 9000 ? n : n * 10 + (stem[i] - '0');
  if (n > 9000) {
    // The old digits stay in the stem: clip9500.avi goes on as clip9500_0001.avi.
    stem += "_";
    n = 1;
  } else {
    stem.resize(digits);
    if (n < 1) n = 1;
  }
  for (; n <= 9999; ++n) {
    char number[8];
    std::snprintf(number, sizeof number, "%04ld", n);
    const std::string candidate = stem + number + extension;
    if (!exists(candidate)) return candidate;
  }
  return base::Error<FileNameError>{FileNameError::AllNumbersTaken,
                                    "Every numbered name up to " + stem + "9999" + extension +
                                        " is taken: choose another file name.",
                                    name};
}

base::Result<std::string, FileNameError> RecoveredFileName(
    const std::string& name, bool incFilename, const std::function<bool(const std::string&)>& exists) {
  if (incFilename && !exists(name)) return name;
  std::string stem, extension;
  SplitExtension(name, stem, extension);
  // The suffix ends in a letter, so the digits of the given name stay: clip0007.avi gives
  // clip0007-recovered0001.avi.
  return NextNumberedFileName(stem + "-recovered" + extension, exists);
}

bool FileExists(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0;
}

}  // namespace reelsp2
