/*
 * Prepares the open-file dialog for a command and changes the current folder of the whole process,
 * which is also where the dialog opens when the remembered folder is blank or gone.
 */
#include "interface/helpers/FileChoice.h"

#include <filesystem>
#include <system_error>

#include "platform/base/Path.h"
#include "platform/base/Text.h"

namespace tez {

std::string StartingFolder(const std::string& remembered) {
  if (!base::Trim(remembered).empty() && base::FolderExists(remembered)) return remembered;
  // With ec an unreadable current folder does not throw; the result is then an empty string.
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

bool MakeCurrentFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  return !ec;
}

std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter,
                                            const std::string& fileName, const std::string& remembered) {
  base::FileDialogRequest request;
  request.mode = base::FileDialogMode::Open;
  request.title = title;
  request.filter = filter;
  request.fileName = fileName;
  request.initialFolder = StartingFolder(remembered);
  return base::ChooseFile(request);
}

}  // namespace tez
