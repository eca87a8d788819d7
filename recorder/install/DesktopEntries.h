#pragma once
// The recorder's entries in the desktop's application menu, in place of Start-menu shortcuts: the
// program, its help, its read-me file and its uninstaller, as ".desktop" files in the user's
// "applications" folder.
#include <string>
#include <vector>

namespace reelsp2 {

// "<data folder>/applications"; empty without a home.
std::string DesktopEntryFolder();
// The file names of the entries, the program's first: what the installer may write and the
// uninstaller removes.
std::vector<std::string> DesktopEntryNames();

// Writes the entries for the program installed in folder (the read-me entry only when withReadme);
// false when one could not be written.
bool WriteDesktopEntries(const std::string& folder, bool withReadme);
// Removes every entry of DesktopEntryNames; missing ones are passed over.
void RemoveDesktopEntries();

// An Exec line's argument: quoted, with the characters the desktop's reading of the line gives a
// meaning to escaped, so that a path with blanks, quotes, "$" or "%" reaches the program whole.
std::string DesktopExecArgument(const std::string& path);

}  // namespace reelsp2
