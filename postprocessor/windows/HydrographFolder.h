#pragma once
// Where the hydrograph file chooser of a window starts: the folder of the window's hydrograph
// file, or, without one, its run's folder or else the data folder; a folder that no longer
// exists gives the data folder.
#include <string>

namespace vesk {

std::string HydrographStartFolder(const std::string& hydrographFile, const std::string& runFolder,
                                  const std::string& dataFolder);

}  // namespace vesk
