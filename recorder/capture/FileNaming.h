#pragma once
// The name a recording is written to.
#include <functional>
#include <string>

#include "platform/base/Result.h"

namespace reelsp2 {

enum class FileNameError { AllNumbersTaken };

// "capture.avi" for an empty name; ".avi" appended unless the name's last five characters hold it
// in any case.
std::string AviFileName(const std::string& name);

// The first free name of the numbered series the name belongs to: its trailing number (from 1,
// four digits) counts up to 9999; a number above 9000 starts a new series after "_". Fails
// rather than reuse a name when every number up to 9999 is taken.
base::Result<std::string, FileNameError> NextNumberedFileName(
    const std::string& name, const std::function<bool(const std::string&)>& exists);

// The name a recording of name that was cut off before its end is finished under: the name itself
// when the next recording goes to another number of the series; else, as the next recording
// takes the name, the first free number of "<name>-recovered" (clip-recovered0001.avi).
base::Result<std::string, FileNameError> RecoveredFileName(
    const std::string& name, bool incFilename, const std::function<bool(const std::string&)>& exists);

// Whether a file of that name exists.
bool FileExists(const std::string& name);

}  // namespace reelsp2
