#pragma once
// The per-user data folder of vesk32 and its default files.
#include <string>

namespace vesk {

// "tez", or the tail of the program folder's path from the first "TEZ" (any case) on, with the
// path's own letter case; it may hold several folder levels.
std::string DataFolderName(const std::string& programFolder);

// Creates the data folder below the Documents folder (missing levels included; errors are
// ignored) and returns its path without a trailing separator.
std::string PrepareDataFolder(const std::string& documentsFolder, const std::string& programFolder);

// Copies the program folder's default file of that name into the data folder when the data folder
// has none; an existing file is never replaced, a missing default does nothing.
void SeedDataFile(const std::string& programFolder, const std::string& dataFolder, const std::string& name);

}  // namespace vesk
