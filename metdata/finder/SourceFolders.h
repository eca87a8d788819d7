#pragma once
// The one-line folder files beside the program that name the source-data folders.
#include <string>

namespace wendlor {

inline constexpr const char* kIswoFolderFile = "folder.ISWO.txt";
inline constexpr const char* kNcdcFolderFile = "folder.NCDC.txt";
inline constexpr const char* kIshdFolderFile = "folder.ISHD.txt";

// The first line of the folder file, blanks at both ends removed; "" when there is no such file.
std::string ReadFolderFile(const std::string& programFolder, const char* fileName);

}  // namespace wendlor
