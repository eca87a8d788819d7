#pragma once
// The first-argument switches that export or import the options file, or run from one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reelsp2 {

// The program's own installation and removal, which "-install" and "-uninstall" run. Null where
// the build has none; tests put doubles in their place.
struct SelfSetup {
  // folder: the program folder without its trailing separator; target: the command line's second
  // argument (a silent installation), null when there is none. False when the installation failed
  // (after its message); a declined one is no failure.
  std::function<bool(const std::string& folder, const std::string* target)> SelfInstall;
  std::function<void()> SelfUninstall;
};
SelfSetup& SelfSetupSteps();

// arguments[0] is the program. "-install", "-uninstall", "-dumpopts" and "-readopts" end the
// process: their exit code is returned (0 after an installation or a confirmed removal, 1 for a
// failed installation or a declined removal: the uninstaller goes on only after 0). "-initfrom" FILE makes FILE the settings' store for the run (when it can be read)
// and returns nothing, as does any other command line.
std::optional<int> HandleOptionsFileSwitches(const std::vector<std::string>& arguments);

// The first argument (from index 1) that begins with option and goes on with anything but an ASCII
// letter; 0 when none does. So "-i" finds "-i+", and "-rec" does not find "-recx".
size_t FindArgument(const std::vector<std::string>& arguments, const std::string& option);

// The whole of the command line's first part: the options-file switches, "-getstat", and the
// control of a recorder that runs already. Returns the exit code when this process ends here,
// nothing when it goes on to start a recorder of its own.
std::optional<int> HandleCommandLine(const std::vector<std::string>& arguments);

}  // namespace reelsp2
