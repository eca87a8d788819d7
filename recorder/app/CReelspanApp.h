#pragma once
// The recorder's start-up and its end: the command line, the settings, the main dialog and its
// loop, the hot keys, the channel a second copy speaks on, and the settings saved at the end.
#include <string>
#include <vector>

namespace reelsp2 {

// Runs the whole program; arguments[0] is the program. Returns the exit code.
int InitInstance(const std::vector<std::string>& commandLine);

// The options file beside the program, imported once each time it is newer than the last import.
void ImportNewerOptionsFile();

}  // namespace reelsp2
