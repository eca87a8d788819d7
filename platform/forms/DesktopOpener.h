#pragma once
// Opening a document with the desktop's program for its kind (xdg-open). The opener returns at
// once; whether a program took the document shows only when it ends, with a code of its own when
// none did.
#include <functional>
#include <string>

#include "platform/system/Process.h"

namespace forms {

// Starts the opener on path. failed runs later on the user-interface thread, with the opener's
// exit code, when it ended without opening the document; a failure to start is the result's.
sys::StartResult OpenWithDesktop(const std::string& path, std::function<void(int exitCode)> failed);

}  // namespace forms
