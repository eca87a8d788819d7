/*
 * Works out, creates and fills the per-user data folder. The folder name comes from the program
 * folder's path, and PrepareDataFolder must have run before SeedDataFile can copy into the result.
 */
#include "postprocessor/app/DataFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/base/Path.h"
#include "platform/base/Text.h"

namespace vesk {

std::string DataFolderName(const std::string& programFolder) {
  std::string folder = base::ToNativePath(programFolder);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // The position found in the upper-case copy is applied to the original text, so the letter case
  // survives: "/opt/Tez/v3/" gives "Tez/v3".
  const size_t at = base::ToUpper(folder).find("TEZ");
  return at == std::string::npos ? "tez" : folder.substr(at);
}

std::string PrepareDataFolder(const std::string& documentsFolder, const std::string& programFolder) {
  const std::string dataFolder = base::JoinPath(documentsFolder, DataFolderName(programFolder));
  std::error_code ignored;
  std::filesystem::create_directories(dataFolder, ignored);
  return dataFolder;
}

void SeedDataFile(const std::string& programFolder, const std::string& dataFolder, const std::string& name) {
  const std::string source = base::JoinPath(programFolder, name);
  const std::string target = base::JoinPath(dataFolder, name);
  // An existing target wins, so a file the user has changed survives the next start.
  if (!base::FileExists(source) || std::filesystem::exists(target)) return;
  std::error_code ignored;
  std::filesystem::copy_file(source, target, ignored);
}

}  // namespace vesk
