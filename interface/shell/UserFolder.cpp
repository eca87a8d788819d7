#include "interface/shell/UserFolder.h"

#include <filesystem>
#include <system_error>

#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Path.h"
#include "platform/forms/Application.h"

namespace tez {
namespace {
const std::string kFinderProgram = "wendlor";
}  // namespace

std::string ReadSpecialFolders() { return forms::Application::DocumentsFolder(); }

bool PrepareUserFolder(const std::string& userFolder, const std::string& appFolder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(userFolder, ec);
  if (!base::FolderExists(userFolder)) {
    ShowWarning("The user folder" + msgBreak + userFolder + msgBreak + "cannot be created (" + ec.message() +
                "), so Tez ends.");
    return false;
  }
  // The met-station finder is started from the user folder; a link to the program folder's copy
  // stands in for the copy an installation puts there. A finder already there is left alone.
  const fs::path finder = fs::path(userFolder) / kFinderProgram;
  const fs::path installed = fs::path(appFolder) / kFinderProgram;
  if (!fs::exists(fs::symlink_status(finder, ec)) && base::FileExists(installed.string())) {
    fs::create_symlink(installed, finder, ec);
  }
  return true;
}

}  // namespace tez
