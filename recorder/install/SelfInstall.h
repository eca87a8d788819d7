#pragma once
// The recorder's installation of itself into a folder of the user's: its files, the list of what
// it put there, its install location, its automation service and its menu entries.
#include <string>

namespace reelsp2 {

// The previous installation's folder, else "~/.local/opt/Reelsp2"; empty without either.
std::string DefaultTargetFolder();

// source: the running program's folder; target: the command line's second argument (a silent
// installation), null for the interactive one. False when the installation failed after its
// message: nothing is then registered. A declined or cancelled installation is no failure.
bool SelfInstall(const std::string& source, const std::string* target);

}  // namespace reelsp2
