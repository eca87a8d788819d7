#pragma once
// The recorder's installation of itself into a folder of the user's: its files, the list of what
// it put there, its install location, its automation service and its menu entries. It asks
// nothing and shows nothing: each step returns the message its caller shows.
#include <string>

namespace reelsp2 {

// The previous installation's folder, else "~/.local/opt/Reelsp2"; empty without either.
std::string DefaultTargetFolder();

// Makes the folder when it is missing; empty when the recorder can be installed there, else the
// message: cannotMakeMessage (a resource string naming the folder) or the one for a folder the
// user may not write in.
std::string TargetFolderError(const std::string& folder, int cannotMakeMessage);

// The question that starts an interactive installation from source into target, with this
// version's number; it says so when target already holds this version.
std::string InstallQuestion(const std::string& source, const std::string& target);

// Copies the files of source (the running program's folder) into target, lists them there and
// registers the installation; empty on success, else the message, and then nothing is registered.
std::string InstallInto(const std::string& source, std::string target);

}  // namespace reelsp2
