/*
 * Installs the recorder into a folder and reports each problem as a message text, with an empty
 * text meaning success. A caller settles the folder with DefaultTargetFolder, has it made and
 * tested by TargetFolderError, and then calls InstallInto, which needs it to exist. InstallInto
 * gathers the installed names, relative to the target, while it copies, or collects them from the
 * folder when source and target are the same. Registration comes last, after the list of installed
 * files has been written, so an earlier failure returns before the settings, the service or the
 * menu are touched.
 */
#include "recorder/install/SelfInstall.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/automation/Reelsp2Application.h"
#include "platform/automation/ServiceFile.h"
#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "platform/system/InstallManifest.h"
#include "recorder/install/DesktopEntries.h"
#include "recorder/settings/ProgramVersion.h"
#include "recorder/settings/RegistryHelpers.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace fs = std::filesystem;

namespace {

// The install location, as the uninstall entry of older installations kept it.
constexpr const char* kLocationKey = "SOFTWARE\\Fenmarch\\Reelsp2";

struct CopiedFile {
  const char* name;
  // When true, a failed or missing entry makes InstallInto give up before registering; when false,
  // the file may be absent without a word to the user.
  bool essential;
};
// In the order they are copied; "help" is the folder of the help pages.
constexpr CopiedFile kCopyTable[] = {
    {"file_id.diz", false}, {"readme.txt", false}, {"agreement.txt", false}, {"UnReelsp2", false},
    {"HomePage.url", false}, {"Reelsp2", true}, {"help", true}, {"reelsp2.svg", false}, {"Reelsp2.ini", false},
};

std::string WithValue(int id, const std::string& value) {
  std::string text = LoadResString(id);
  // Only the first "%s" is replaced, and as plain text, so a "%" in a folder's name does no harm;
  // a text without one comes back unchanged.
  if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
  return text;
}

bool MakeFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // The folder's existence decides, not the call's result, because create_directories also returns
  // false for a folder that was there before.
  return base::FolderExists(folder);
}

// Copied beside the old file and renamed over it, so that a program file still running keeps its
// own copy and the new one takes its place whole.
bool CopyOneFile(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // In the same folder on purpose: a rename replaces the old file in one step only within one file
  // system.
  const fs::path beside = to.string() + ".new";
  if (!fs::copy_file(from, beside, fs::copy_options::overwrite_existing, error)) return false;
  fs::rename(beside, to, error);
  if (error) fs::remove(beside, error);
  return !error;
}

// Copies the file or folder name of the table; the names copied are added to installed.
bool CopyEntry(const std::string& source, const std::string& target, const std::string& name,
               std::vector<std::string>& installed) {
  const fs::path from = fs::path(source) / name;
  std::error_code error;
  if (fs::is_directory(from, error)) {
    if (!MakeFolder((fs::path(target) / name).string())) return false;
    bool copied = true;
    // Folders come before files, so that each file finds its parent and empty folders are made
    // too.
    for (const std::string& folder : base::ListFoldersBelow(from.string())) {
      // MakeFolder stands first so that it runs for every folder even after one has failed; the
      // file loop likewise goes on and only remembers the failure.
      copied = MakeFolder((fs::path(target) / name / folder).string()) && copied;
    }
    for (const std::string& file : base::ListFilesBelow(from.string())) {
      // Names are kept relative to the target, such as "help/Screen_Area.html", because the
      // manifest records the folder separately.
      const std::string relative = (fs::path(name) / file).string();
      if (CopyOneFile(from / file, fs::path(target) / relative)) installed.push_back(relative);
      else copied = false;
    }
    return copied;
  }
  // A name missing from source ends here as a failure; whether that matters is decided by the
  // table's essential flag.
  if (!fs::is_regular_file(from, error)) return false;
  if (!CopyOneFile(from, fs::path(target) / name)) return false;
  installed.push_back(name);
  return true;
}

// The files of the table that lie in the folder already: an installation from its own folder.
std::vector<std::string> PresentFiles(const std::string& folder) {
  // Nothing is copied in this case, yet the manifest still needs its names, so the table and the
  // sounds are looked up in place, in the same relative form as CopyEntry gives.
  std::vector<std::string> present;
  std::error_code error;
  for (const CopiedFile& file : kCopyTable) {
    const fs::path path = fs::path(folder) / file.name;
    if (fs::is_directory(path, error)) {
      for (const std::string& below : base::ListFilesBelow(path.string())) {
        present.push_back((fs::path(file.name) / below).string());
      }
    } else if (fs::is_regular_file(path, error)) {
      present.push_back(file.name);
    }
  }
  for (const std::string& sound : base::ListFiles(folder, "*.wav")) present.push_back(sound);
  return present;
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code error;
  // Links and ".." are resolved first, so two spellings of one folder compare equal. A folder that
  // cannot be resolved counts as different.
  const fs::path realA = fs::canonical(a, error);
  if (error) return false;
  const fs::path realB = fs::canonical(b, error);
  return !error && realA == realB;
}

void WriteInstallLocation(const std::string& target) {
  // DefaultTargetFolder reads this value back, so the next installation is offered the same
  // folder.
  WriteRegString(kLocationKey, target, "");
  WriteRegString(kLocationKey, base::JoinPath(target, "Reelsp2"), "ExePath");
}

}  // namespace

std::string DefaultTargetFolder() {
  if (std::string previous = ReadRegString(registry::Root::CurrentUser, kLocationKey, ""); !previous.empty()) {
    return previous;
  }
  const char* home = std::getenv("HOME");
  // A relative HOME is refused as well, since the target would then depend on the current folder.
  if (home == nullptr || home[0] != '/') return {};
  return std::string(home) + "/.local/opt/Reelsp2";
}

std::string TargetFolderError(const std::string& folder, int cannotMakeMessage) {
  // The folder is made before writing in it is tested, and it stays there even if the user goes no
  // further.
  if (folder.empty() || !MakeFolder(folder)) return WithValue(cannotMakeMessage, folder);
  if (!sys::CanWriteIn(folder, "RSP")) return WithValue(164, folder);
  return "";
}

std::string InstallQuestion(const std::string& source, const std::string& target) {
  const ProgramVersion version = CurrentVersion();
  // The programs in the two folders are compared with each other, while the number shown is that
  // of the running program.
  const bool same = GetFileVersionString(base::JoinPath(target, "Reelsp2")) ==
                    GetFileVersionString(base::JoinPath(source, "Reelsp2"));
  char beta[32] = "";
  // Build 3 gives " Beta 3"; build 0 leaves the text empty, so the question ends its number after
  // fix.
  if (version.build != 0) std::snprintf(beta, sizeof beta, " Beta %d", version.build);
  char question[512];
  // Both resource texts must take three integers and one string in this order; the compiler cannot
  // check a format loaded at run time. A result of 512 characters or more is cut off.
  std::snprintf(question, sizeof question, LoadResString(same ? 119 : 108).c_str(), version.major, version.minor,
                version.fix, beta);
  return question;
}

std::string InstallInto(const std::string& source, std::string target) {
  std::error_code error;
  // The resolved path is what the manifest, the settings and the menu entries record, so they do
  // not depend on the current folder or on links. A missing folder would resolve to an empty path.
  target = fs::canonical(target, error).string();

  std::vector<std::string> installed;
  const bool sameFolder = SameFolder(source, target);
  if (sameFolder) {
    installed = PresentFiles(target);
  } else {
    // An options file placed beside a self-extracting package reaches the installation.
    if (const char* package = std::getenv("sfxname"); package != nullptr && base::FileExists(package)) {
      const std::string ini = base::JoinPath(base::FolderOf(package), "Reelsp2.ini");
      // It goes into source, not target, and before the loop below, whose table then carries it
      // over like any other file.
      if (base::FileExists(ini)) CopyOneFile(ini, fs::path(source) / "Reelsp2.ini");
    }
    bool essentialFailed = false;
    // The loop runs to its end even after an essential entry has failed; the check comes after the
    // sounds.
    for (const CopiedFile& file : kCopyTable) {
      if (!CopyEntry(source, target, file.name, installed) && file.essential) essentialFailed = true;
    }
    // The sounds are optional, so their results are not looked at.
    for (const std::string& sound : base::ListFiles(source, "*.wav")) CopyEntry(source, target, sound, installed);
    // A program that would not start must not be registered as installed.
    if (essentialFailed) return LoadResString(165);
  }
  // Written before anything is registered: if this fails, the copied files stay, but no setting,
  // service or menu entry refers to them.
  if (!base::WriteBytes(base::JoinPath(target, sys::kInstallManifestName),
                        sys::InstallManifestText({target, installed}))) {
    return WithValue(164, target);
  }
  WriteInstallLocation(target);
  const std::string program = base::JoinPath(target, "Reelsp2");
  automation::RegisterServer(automation::Reelsp2Application(), program);
  // Only a read-me file copied in this run counts; an installation from its own folder passes
  // false.
  const bool readmeCopied = !sameFolder && std::find(installed.begin(), installed.end(), "readme.txt") != installed.end();
  // The result is dropped: an installation without menu entries still counts as a success.
  WriteDesktopEntries(target, readmeCopied);
  return "";
}

}  // namespace reelsp2
