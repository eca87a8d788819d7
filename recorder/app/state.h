#pragma once
// Process-wide state of the recorder.
#include <list>
#include <string>

#include "recorder/app/OptionsFile.h"
#include "recorder/app/RecorderSettings.h"

namespace reelsp2 {

// The last component of the recorder settings key: string 148.
inline std::string applicationName;
// The folder of the program file, with its trailing "/", and the program file's name up to its
// first dot.
inline std::string programFolder;
inline std::string programBaseName = "Reelsp2";

inline RecorderSettings settings;

// The options table is the settings' store while an import or export runs (optionsMode) and for
// a whole run from a file named by "-initfrom" (optionsFilePath).
inline bool optionsMode = false;
inline std::string optionsFilePath;
inline std::list<OptionItem> optionsTable;
inline std::string lastOptionsFilePath;

}  // namespace reelsp2
