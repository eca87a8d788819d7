#pragma once
// The two stores of the recorder's settings: the State and Keys keys below the recorder settings
// key, or the options table while it is in use.
#include <string>

#include "recorder/capture/RecorderSettings.h"

namespace reelsp2 {

// "SOFTWARE\Fenmarch\" and the application name, with "\" and subkey when one is given.
std::string RecorderSettingsKey(const std::string& subkey = "");

// Every default but MaxBpp and "LockPan Desc"; the personal folder becomes the current folder
// and the folder of AVIFileName.
void RestoreDefaultSettings();
void LoadStateSettings();
void LoadKeySettings();
void SaveStateSettings();
void SaveKeySettings();

// The options file merged into the registry: values it names replace the current ones. False,
// with nothing changed, when the file cannot be read.
bool ImportOptionsFile();
// The registry's settings into the default options file, keeping its other lines; false when the
// file cannot be written.
bool ExportOptionsFile();

}  // namespace reelsp2
