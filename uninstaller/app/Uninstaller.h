#pragma once
// UnReelsp2: removes the recorder in two processes. The first, in the recorder's folder, has the
// recorder remove its menu entries and settings ("-uninstall", which asks the user), then puts a
// temporary copy of itself in its place; the copy ("-delself" path) removes the automation service
// and the files the installation listed, then the folder when nothing else is left in it.
#include <string>
#include <vector>

namespace unreelsp2 {

// arguments[0] is the program. Returns the exit code: 0 after a removal or a declined one, 1 when
// the folder cannot be written, the copy cannot start or the folder is not a recorded installation.
int RunUninstaller(const std::vector<std::string>& arguments);

// The second phase on the installation in the folder of uninstallerPath; false, with nothing
// deleted, when that folder is not the one the installation's list was made for.
bool DeleteInstallation(const std::string& uninstallerPath);

// Removes the recorder's automation service file, and nothing else.
void UnregisterAutomationServer();

}  // namespace unreelsp2
