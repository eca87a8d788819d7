/*
 * Builds the text of each menu entry and writes or removes the files in the user's "applications"
 * folder. Programs become entries of type Application with an Exec line, documents become entries
 * of type Link with a file address. Text passes through one or two layers of escaping on its way
 * into an entry, and their order matters. Writing and removing share the file names below, so an
 * entry written by one installation is found again by a later removal.
 */
#include "recorder/install/DesktopEntries.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

constexpr const char* kProgramEntry = "reelsp2.desktop";
constexpr const char* kHelpEntry = "reelsp2-help.desktop";
constexpr const char* kReadmeEntry = "reelsp2-readme.desktop";
constexpr const char* kUninstallEntry = "unreelsp2.desktop";

// A desktop entry's value holds no line end, and a backslash starts an escape.
std::string EntryValue(const std::string& text) {
  // Working byte by byte is enough for UTF-8 text, since no byte of a multi-byte character equals
  // a backslash or a line end.
  std::string value;
  for (char c : text) {
    if (c == '\\') value += "\\\\";
    else if (c == '\n') value += "\\n";
    else if (c == '\r') value += "\\r";
    else value += c;
  }
  return value;
}

// A "file://" address with every byte but the unreserved ones and "/" percent-encoded.
std::string FileAddress(const std::string& path) {
  std::string address = "file://";
  for (unsigned char c : path) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      address += char(c);
    } else {
      // Room for "%", two hex digits and the closing zero.
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", c);
      address += code;
    }
  }
  return address;
}

// The Exec argument is quoted first and escaped as a value second, because a reader undoes them in
// the opposite order. One backslash in the path thus becomes two in the argument and four in the
// file. Only the name is converted from Windows-1252; the paths go in as the bytes they are.
std::string ApplicationEntry(const std::string& name, const std::string& program, const std::string& icon) {
  return "[Desktop Entry]\nType=Application\nName=" + EntryValue(base::Win1252ToUtf8(name)) + "\nExec=" +
         EntryValue(DesktopExecArgument(program)) + "\nIcon=" + EntryValue(icon) +
         "\nTerminal=false\nCategories=AudioVideo;Video;Recorder;\n";
}

std::string LinkEntry(const std::string& name, const std::string& path) {
  // The address needs no EntryValue: percent-encoding leaves neither a backslash nor a line end in
  // it.
  return "[Desktop Entry]\nType=Link\nName=" + EntryValue(base::Win1252ToUtf8(name)) + "\nURL=" + FileAddress(path) + "\n";
}

}  // namespace

std::string DesktopEntryFolder() {
  const std::string data = base::UserDataFolder();
  return data.empty() ? std::string() : data + "/applications";
}

std::vector<std::string> DesktopEntryNames() { return {kProgramEntry, kHelpEntry, kReadmeEntry, kUninstallEntry}; }

std::string DesktopExecArgument(const std::string& path) {
  std::string argument = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') argument += '\\';
    // A single "%" would start a field code in an Exec line, so it is doubled rather than given a
    // backslash: /opt/50% $x becomes "/opt/50%% \$x" with its quotes.
    if (c == '%') argument += '%';
    argument += c;
  }
  return argument + "\"";
}

bool WriteDesktopEntries(const std::string& folder, bool withReadme) {
  const std::string entries = DesktopEntryFolder();
  if (entries.empty()) return false;
  std::error_code error;
  // The error is not looked at here; without the folder the writes below fail and make the result
  // false.
  std::filesystem::create_directories(entries, error);
  // A full path when the picture was installed, else a bare name for the desktop to look up in its
  // icon theme.
  const std::string icon = base::FileExists(base::JoinPath(folder, "reelsp2.svg")) ? base::JoinPath(folder, "reelsp2.svg")
                                                                                   : std::string("reelsp2");
  bool written = true;
  auto write = [&](const char* name, const std::string& text) {
    // The write stands before "&& written" so that every entry is still tried after one has
    // failed.
    written = base::WriteBytes(base::JoinPath(entries, name), text).ok() && written;
  };
  write(kProgramEntry, ApplicationEntry(applicationName, base::JoinPath(folder, "Reelsp2"), icon));
  write(kHelpEntry, LinkEntry(LoadResString(158), base::JoinPath(folder, "help/Screen_Area.html")));
  if (withReadme) write(kReadmeEntry, LinkEntry(LoadResString(159), base::JoinPath(folder, "readme.txt")));
  write(kUninstallEntry, ApplicationEntry(LoadResString(161), base::JoinPath(folder, "UnReelsp2"), icon));
  return written;
}

void RemoveDesktopEntries() {
  const std::string entries = DesktopEntryFolder();
  if (entries.empty()) return;
  // The read-me entry is tried too, whether or not it was written; the result of each removal is
  // ignored.
  for (const std::string& name : DesktopEntryNames()) std::remove(base::JoinPath(entries, name).c_str());
}

}  // namespace reelsp2
