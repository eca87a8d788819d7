#pragma once
// The folders tez finds at start: the user's documents folder and in it the user folder, which
// holds tez.ini, the batch list and the met-station finder.
#include <string>

namespace tez {

// The user's documents folder, as the desktop names it.
std::string ReadSpecialFolders();

// Makes sure the user folder exists, creating it as an installation would, and that the
// met-station finder of the program folder can be started from it. False, after a message, when
// the folder cannot be made: tez cannot run without it.
bool PrepareUserFolder(const std::string& userFolder, const std::string& appFolder);

}  // namespace tez
