#pragma once
// The one-line folder files beside the program that name the source-data folders.
#include <optional>
#include <string>

#include "platform/base/Result.h"

namespace wendlor {

inline constexpr const char* kIswoFolderFile = "folder.ISWO.txt";
inline constexpr const char* kNcdcFolderFile = "folder.NCDC.txt";
inline constexpr const char* kIshdFolderFile = "folder.ISHD.txt";

// The first line of the folder file, blanks at both ends removed; "" when there is no such file.
std::string ReadFolderFile(const std::string& programFolder, const char* fileName);
// The first line as it stands, for the folder window; nullopt when the file cannot be read.
std::optional<std::string> ReadFolderFileLine(const std::string& programFolder, const char* fileName);

enum class FolderFileError { CannotWrite };
// Writes folder as the file's one line, blanks kept. A file that cannot be written (a program
// folder without write access) gives CannotWrite with a message naming it; nothing ends.
base::Status<FolderFileError> WriteFolderFile(const std::string& programFolder, const char* fileName,
                                              const std::string& folder);

}  // namespace wendlor
