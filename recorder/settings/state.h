#pragma once
// Process-wide state of the recorder.
#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "recorder/settings/OptionsFile.h"
#include "recorder/settings/RecorderSettings.h"

namespace reelsp2 {

// The last component of the recorder settings key: string 148.
inline std::string applicationName;
// The folder of the program file, with its trailing "/", and the program file's name up to its
// first dot.
inline std::string programFolder;
inline std::string programBaseName = "Reelsp2";
// The program file's full path.
inline std::string programPath;
// The folder the program was started in, before start-up made the personal folder current:
// relative paths of the command line are taken from it.
inline std::string startFolder;

inline RecorderSettings settings;

// The options table is the settings' store while an import or export runs (optionsMode) and for
// a whole run from a file named by "-initfrom" (optionsFilePath).
inline bool optionsMode = false;
inline std::string optionsFilePath;
inline std::list<OptionItem> optionsTable;
inline std::string lastOptionsFilePath;

// Set by "-t" and a digit: the main dialog leaves out the tab page of that number.
inline std::array<int32_t, 10> removedTabs{};
// The folder of the help pages, one "<topic>.html" a tab, with its trailing "/".
inline std::string helpFolder;

// Opens a help page by its topic ("Note_Settings"): the main dialog's, while it runs.
inline std::function<void(const std::string& topic)> openHelpTopic;

}  // namespace reelsp2
