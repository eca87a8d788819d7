#pragma once
// The two roads of "-install": silent into the folder the command line names, or interactive,
// with the question, the agreement and the folder chooser.
#include <string>

namespace reelsp2 {

// source: the running program's folder; target: the command line's second argument (a silent
// installation), null for the interactive one. False when the installation failed after its
// message: nothing is then registered. A declined or cancelled installation is no failure.
bool SelfInstall(const std::string& source, const std::string* target);

}  // namespace reelsp2
