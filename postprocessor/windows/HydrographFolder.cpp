/*
 * Takes the first folder that has a name, then tests it in resolved form.
 */
#include "postprocessor/windows/HydrographFolder.h"

#include "platform/base/Path.h"

namespace vesk {

std::string HydrographStartFolder(const std::string& hydrographFile, const std::string& runFolder,
                                  const std::string& dataFolder) {
  std::string folder = hydrographFile.empty() ? runFolder : base::FolderOf(hydrographFile);
  if (folder.empty()) folder = dataFolder;
  const std::string resolved = base::ResolvePath(folder);
  // The data folder is returned as given, neither resolved nor tested for existence.
  return base::FolderExists(resolved) ? resolved : dataFolder;
}

}  // namespace vesk
