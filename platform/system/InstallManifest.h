#pragma once
// The list an installation of the recorder leaves in its folder: the folder it was made for and
// the files it put there. The installer writes it; the uninstaller deletes only what it lists, and
// only in the folder it names.
#include <optional>
#include <string>
#include <vector>

namespace sys {

inline constexpr const char* kInstallManifestName = "Reelsp2.manifest";

struct InstallManifest {
  std::string folder;               // the real path of the install folder
  std::vector<std::string> files;   // names relative to it ("Reelsp2", "help/Sound.html")
};

// "Folder=" and one "File=" line per file.
std::string InstallManifestText(const InstallManifest& manifest);
// The manifest in folder; none when it is missing or names no folder.
std::optional<InstallManifest> ReadInstallManifest(const std::string& folder);
// Whether folder holds a manifest made for that very folder (real paths compared), so that the
// files it lists may be deleted there.
bool IsRecordedInstallFolder(const std::string& folder);

// Whether this user may put files into folder and delete them: a file named prefix and six more
// characters is made, written and deleted there, the one sure test whatever the folder's owner and
// mode.
bool CanWriteIn(const std::string& folder, const std::string& prefix);

}  // namespace sys
