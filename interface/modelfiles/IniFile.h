#pragma once
// Reading and rewriting single keys of the settings file tez.ini in the user folder. A key is
// given with its equals sign ("Editor="); message is the caller's text for the reports
// ("Editor= line not found in tez.ini"). The reports come back for the caller to show.
#include <string>

#include "interface/modelfiles/Report.h"
#include "platform/base/Result.h"

namespace tez {

inline const std::string kIniFileName = "tez.ini";

// ReadIni's errors 1 (the section ended before the key), 2 (the key has no value) and 3 (the
// file or the section ended first, a missing or unreadable file too); a rewrite that failed.
enum class IniError { SectionEnded, EmptyValue, NotFound, Rewrite };

// Sets value from the key's line in the section; on a failure the value keeps what it held.
base::Status<IniError> ReadIni(const std::string& userFolder, const std::string& section, const std::string& key,
                               std::string& value, const std::string& message);
// Replaces the key's line in the section by key + value, or adds it at the section's end; a key
// added before a following section brings a warning. The file is written beside itself and
// renamed over, so a failed rewrite (IniError::Rewrite) leaves it whole.
Report<IniError> ReWriteIni(const std::string& userFolder, const std::string& section, const std::string& key,
                            const std::string& newValue, const std::string& message);

}  // namespace tez
