#include "uninstaller/app/Uninstaller.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/automation/Reelsp2Application.h"
#include "platform/automation/ServiceFile.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/system/InstallManifest.h"
#include "platform/system/Process.h"

namespace unreelsp2 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCaption = "Reelspan 2 Uninstall";

void Tell(const std::string& text) { base::MsgBox(text, base::MsgButtons::OK, base::MsgIcon::None, kCaption); }

std::string TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
}

// The copy in the temporary folder, named "uni" and six more characters; empty when it fails.
std::string CopyToTemp(const std::string& self) {
  std::string copy = base::JoinPath(TempFolder(), "uniXXXXXX");
  const int fd = ::mkstemp(copy.data());
  if (fd < 0) return {};
  ::close(fd);
  std::error_code error;
  fs::copy_file(self, copy, fs::copy_options::overwrite_existing, error);
  if (!error) fs::permissions(copy, fs::perms::owner_all, error);
  if (error) {
    ::unlink(copy.c_str());
    return {};
  }
  return copy;
}

// The temporary copy removes its own file at once: the running program keeps its image.
void RemoveOwnCopy(const std::string& self) {
  std::error_code error;
  const fs::path own = fs::canonical(self, error);
  if (error) return;
  const fs::path temp = fs::canonical(TempFolder(), error);
  if (!error && own.parent_path() == temp && own.filename().string().rfind("uni", 0) == 0) ::unlink(own.c_str());
}

void TellNotInstalled(const std::string& folder) {
  Tell("Nothing was deleted: " + folder + " is not the folder Reelspan 2 was installed in.");
}

int FirstPhase(const std::string& self) {
  const std::string folder = base::FolderOf(self);
  // The files the second phase may delete are the listed ones only: without a list there is
  // nothing to remove, and so nothing to ask the user about.
  if (!sys::IsRecordedInstallFolder(folder)) {
    TellNotInstalled(folder);
    return 1;
  }
  if (!sys::CanWriteIn(folder, "uni")) {
    Tell("Please ask System Administrator to uninstall this program for you.");
    return 1;
  }
  const sys::StartResult recorder =
      sys::StartProgram({base::JoinPath(folder, "Reelsp2"), "-uninstall"}, {sys::StartWait::Wait, {}, {}});
  // Declined, or no recorder to ask: everything stays.
  if (!recorder.started || recorder.exitCode != 0) return 0;
  const std::string copy = CopyToTemp(self);
  if (!copy.empty()) {
    const char* argv[] = {copy.c_str(), "-delself", self.c_str(), nullptr};
    ::execv(copy.c_str(), const_cast<char* const*>(argv));
    ::unlink(copy.c_str());
  }
  Tell("The files of Reelspan 2 could not be removed: the uninstaller could not start its copy in " + TempFolder() +
       ". Its menu entries and settings are gone; delete the folder " + folder + " by hand.");
  return 1;
}

}  // namespace

void UnregisterAutomationServer() {
  const std::string service = automation::UserServiceFilePath(automation::Reelsp2Application());
  if (!service.empty()) std::remove(service.c_str());
}

bool DeleteInstallation(const std::string& uninstallerPath) {
  const std::string folder = base::FolderOf(uninstallerPath);
  if (!sys::IsRecordedInstallFolder(folder)) return false;
  const auto manifest = sys::ReadInstallManifest(folder);
  UnregisterAutomationServer();
  std::error_code error;
  for (const std::string& name : manifest->files) {
    const fs::path path = fs::path(folder) / name;
    // A read-only file goes too: its folder is what the right to delete depends on.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
    fs::remove(path, error);
  }
  fs::remove(fs::path(folder) / sys::kInstallManifestName, error);
  // Folders left empty go, the deepest first; a user's own file keeps its folder.
  const std::vector<std::string> folders = base::ListFoldersBelow(folder);
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) fs::remove(fs::path(folder) / *it, error);
  fs::remove(folder, error);
  return true;
}

int RunUninstaller(const std::vector<std::string>& arguments) {
  const std::string self = base::ProgramPath(arguments.empty() ? "UnReelsp2" : arguments[0]);
  if (arguments.size() >= 2 && arguments[1] == "-unregsvr") {
    UnregisterAutomationServer();
    return 0;
  }
  if (arguments.size() >= 3 && arguments[1] == "-delself") {
    RemoveOwnCopy(self);
    if (DeleteInstallation(arguments[2])) return 0;
    TellNotInstalled(base::FolderOf(arguments[2]));
    return 1;
  }
  return FirstPhase(self);
}

}  // namespace unreelsp2
